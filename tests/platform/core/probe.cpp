/*
 * Sets up the state shared by engine tests: quiet stderr, the registered Probe type, the content
 * root and an empty journal, then drives frames and builds objects on the fixture's engine.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/content.h"
#include "platform/core/field_error.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"

#include <fstream>
#include <sstream>

namespace wt::test {

std::shared_ptr<TextFile> TextFile::Load(const std::filesystem::path& file, const std::string&) {
    std::ifstream in(file);
    std::stringstream ss;
    // An unreadable file gives an empty text, not a null pointer.
    ss << in.rdbuf();
    auto t = std::make_shared<TextFile>();
    t->text = ss.str();
    return t;
}

EngineTest::EngineTest() {
    Log::SetStderrEnabled(false);
    RegisterType<Probe>("Probe");
    Content::SetRoot(WT_TEST_FIXTURES);
    Journal().clear();
    Probe::logUpdates = false;
}

// The engine member is destroyed after this body, so entries written during its teardown are left
// to the next constructor's clear.
EngineTest::~EngineTest() { Journal().clear(); }

void EngineTest::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
}

GameObject* EngineTest::Make(const std::string& name, Transform* parent) { return CreateGameObject(name, parent); }

Probe* EngineTest::MakeProbe(const std::string& name, Transform* parent) {
    // Labelled before it wakes, so the journal names it from the first call.
    GameObject* go = Make(name, parent);
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->label = name;
    go->SetActive(true);
    return p;
}

}  // namespace wt::test
