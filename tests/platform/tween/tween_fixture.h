#pragma once
// A fresh engine for tween tests, frames of 0.05 s, log captured, and a
// component that records the completion calls it receives.
#include <gtest/gtest.h>

#include "platform/core/clock.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/tween/register_types.h"
#include "platform/tween/tween.h"
#include "platform/ui/register_types.h"

#include <cmath>
#include <string>
#include <vector>

namespace wt::test {

// Records the frame of every completion it is sent.
class CompletionLog : public Component {
public:
    std::vector<int64_t> doneFrames;
    void Done() { doneFrames.push_back(Time::frameCount()); }
    static void Describe(TypeInfo<CompletionLog>& t) { t.Method("Done", &CompletionLog::Done); }
};

// An angle read back from a rotation, in (-180, 180].
inline float SignedAngle(float degrees) {
    float r = std::fmod(degrees, 360.f);
    if (r > 180.f) r -= 360.f;
    if (r <= -180.f) r += 360.f;
    return r;
}

class TweenTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.05;

    TweenTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterTweenTypes();
        RegisterType<CompletionLog>("CompletionLog");
    }
    ~TweenTest() override { engine.DestroyAll(); }

    void Frames(int n, double seconds = kFrame) {
        for (int i = 0; i < n; ++i) engine.Frame(seconds);
    }
    // Runs the frames that make up `s` seconds.
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s / kFrame))); }
    static int FramesIn(double s) { return static_cast<int>(std::lround(s / kFrame)); }
    int64_t Frame() const { return Time::frameCount(); }

    GameObject* Make(const std::string& name, Transform* parent = nullptr) { return CreateGameObject(name, parent); }
    CompletionLog* MakeReceiver(const std::string& name = "receiver") {
        return Make(name)->AddComponent<CompletionLog>();
    }
    float ZAngle(const GameObject& go) const { return SignedAngle(go.transform()->localEulerAngles().z); }

    LogCapture log;
    Engine engine;
};

}  // namespace wt::test
