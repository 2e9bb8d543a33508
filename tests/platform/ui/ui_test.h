/*
 * Gives UI tests a component whose reflected methods write to a shared journal, and a fixture that
 * sets up types, content root and frame stepping. A call made through reflection ends in Log, so a
 * test can run Frames and then compare the journal. The journal is static and outlives a test, so
 * the fixture empties it before and after.
 */
#pragma once
// A component that buttons can call, and a fresh engine with the UI types.
#include <gtest/gtest.h>

#include "platform/core/component.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/ui/register_types.h"

#include <fmt/format.h>

#include <string>
#include <vector>

namespace wt::test {

class Recorder : public Component {
public:
    std::string label = "r";

    // Every call, in order, across all recorders: "gm.Add 3".
    static inline std::vector<std::string> journal;

    void Ping() { Log("Ping"); }
    void Add(int n) { Log(fmt::format("Add {}", n)); }
    void Say(std::string s) { Log("Say " + s); }
    void Scale(float f) { Log(fmt::format("Scale {}", f)); }
    void Toggle(bool b) { Log(fmt::format("Toggle {}", b)); }

    static void Describe(TypeInfo<Recorder>& t) {
        t.Field("label", &Recorder::label)
            .Method("Ping", &Recorder::Ping)
            .Method("Add", &Recorder::Add)
            .Method("Say", &Recorder::Say)
            .Method("Scale", &Recorder::Scale)
            .Method("Toggle", &Recorder::Toggle);
    }

private:
    void Log(const std::string& what) { journal.push_back(label + "." + what); }
};

class UiTest : public ::testing::Test {
protected:
    UiTest() {
        Log::SetStderrEnabled(false);
        RegisterUiTypes();
        RegisterType<Recorder>("Recorder");
        Content::SetRoot(WT_TEST_FIXTURES);
        Recorder::journal.clear();
    }
    ~UiTest() override { Recorder::journal.clear(); }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }

    // As a member, it is built before the constructor body registers the types, and destroyed
    // after the destructor body clears the journal.
    Engine engine;
};

}  // namespace wt::test
