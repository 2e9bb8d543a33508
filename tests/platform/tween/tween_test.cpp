#include "platform/tween/tween_fixture.h"

#include "platform/tween/tween_runner.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

#include <functional>

using namespace wt;
using namespace wt::test;

namespace {

using Read = std::function<float(const GameObject&)>;

const Read kX = [](const GameObject& g) { return g.transform()->position().x; };
const Read kScaleX = [](const GameObject& g) { return g.transform()->localScale.x; };
// Folded into (-180, 180], so a turn to -120 reads as -120 and not as 240.
const Read kZAngle = [](const GameObject& g) { return SignedAngle(g.transform()->localEulerAngles().z); };

// One row of the timing table. The reader picks the property to check, so moves, scales and
// rotations share one test body. The duration is the expected one in seconds, which for tweens
// given a speed follows from the distance.
struct TimingCase {
    const char* name;
    TweenKind kind;
    TweenArgs args;
    Read read;
    float start;
    float atHalf;
    float end;
    double duration;
};

}  // namespace

class TweenTiming : public TweenTest {};

// Each tween is at its halfway value halfway through, has not completed one
// frame before its end, lands exactly on its target at the end and completes once.
TEST_F(TweenTiming, TweensReachTheirTargetAtTheirDurationAndCompleteOnce) {
    const float halfExpo = Ease(EaseType::EaseOutExpo, 0.5f);
    const TimingCase cases[] = {
        {"move by time",
         TweenKind::Move,
         {{"x", 10.f}, {"time", 2.f}, {"easetype", EaseType::Linear}},
         kX,
         0,
         5,
         10,
         2},
        {"move by speed",
         TweenKind::Move,
         {{"position", Vector3(30, 40, 0)}, {"speed", 10.0}, {"easetype", std::string("linear")}},
         kX,
         0,
         15,
         30,
         5},
        {"scale",
         TweenKind::Scale,
         {{"scale", Vector3(3.f)}, {"time", 1}, {"easetype", EaseType::Linear}},
         kScaleX,
         1,
         2,
         3,
         1},
        {"scale, sine in-out",
         TweenKind::Scale,
         {{"x", 2.f}, {"time", 1.5f}, {"easetype", EaseType::EaseInOutSine}},
         kScaleX,
         1,
         1.5f,
         2,
         1.5},
        {"scale, default time and curve", TweenKind::Scale, {{"x", 3.f}}, kScaleX, 1, 1 + 2 * halfExpo, 3, 1},
        {"rotate",
         TweenKind::Rotate,
         {{"z", 90.f}, {"time", 1.f}, {"easetype", EaseType::Linear}},
         kZAngle,
         0,
         45,
         90,
         1},
        {"rotate by speed",
         TweenKind::Rotate,
         {{"z", -120.f}, {"speed", 60.f}, {"easetype", EaseType::Linear}},
         kZAngle,
         0,
         -60,
         -120,
         2},
    };
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make(c.name);
        CompletionLog* done = go->AddComponent<CompletionLog>();
        TweenArgs args = c.args;
        args.Set("oncomplete", std::string("Done"));
        ASSERT_TRUE(Tween::Start(c.kind, *go, args));
        const int64_t begin = Frame();
        const int total = FramesIn(c.duration);
        EXPECT_FLOAT_EQ(c.read(*go), c.start);
        Frames(total / 2);
        EXPECT_NEAR(c.read(*go), c.atHalf, 1e-3f);
        Frames(total - total / 2 - 1);
        EXPECT_TRUE(done->doneFrames.empty());
        EXPECT_NE(c.read(*go), c.end);
        Frames(1);
        EXPECT_EQ(c.read(*go), c.end);
        EXPECT_EQ(done->doneFrames, std::vector<int64_t>{begin + total});
        Frames(10);
        EXPECT_EQ(done->doneFrames.size(), 1u);
        EXPECT_EQ(c.read(*go), c.end);
        EXPECT_EQ(Tween::Count(*go), 0);
    }
}

TEST_F(TweenTiming, AxesNotGivenKeepTheirValues) {
    GameObject* go = Make("box");
    go->transform()->localPosition = {1, 2, 3};
    go->transform()->localScale = {4, 5, 6};
    go->transform()->SetLocalEulerAngles({10, 20, 0});
    // The three tweens drive different properties, so they run side by side on one object. Each
    // names some axes and leaves the others out, such as z in the move, which must stay 3.
    Tween::MoveTo(*go, {{"x", 0}, {"y", 0}, {"time", 1}});
    Tween::ScaleTo(*go, {{"y", 1}, {"time", 1}});
    Tween::RotateTo(*go, {{"z", 30}, {"time", 1}});
    Seconds(1.5);
    EXPECT_EQ(go->transform()->position(), Vector3(0, 0, 3));
    EXPECT_EQ(go->transform()->localScale, Vector3(4, 1, 6));
    // The angles are worked out from the rotation, so they are compared with a tolerance, unlike
    // position and scale.
    const Vector3 e = go->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 10, 1e-3);
    EXPECT_NEAR(e.y, 20, 1e-3);
    EXPECT_NEAR(e.z, 30, 1e-3);
}

TEST_F(TweenTiming, DelayWaitsThenStartsFromWhereTheObjectIsThen) {
    GameObject* go = Make("box");
    CompletionLog* done = go->AddComponent<CompletionLog>();
    Tween::MoveTo(*go, {{"x", 10.f},
                        {"time", 1.f},
                        {"delay", 0.5f},
                        {"easetype", EaseType::Linear},
                        {"oncomplete", std::string("Done")}});
    const int64_t begin = Frame();
    Seconds(0.25);
    EXPECT_EQ(go->transform()->position().x, 0.f);
    go->transform()->localPosition.x = 4;  // moved by something else during the delay
    Seconds(0.25);
    EXPECT_NEAR(go->transform()->position().x, 4, 1e-4);
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->position().x, 7, 1e-4);
    Seconds(0.5);
    EXPECT_EQ(go->transform()->position().x, 10.f);
    EXPECT_EQ(done->doneFrames, std::vector<int64_t>{begin + FramesIn(1.5)});
}

TEST_F(TweenTiming, ZeroTimeEndsAtTheNextFrameNotInsideTheCall) {
    GameObject* go = Make("box");
    CompletionLog* done = go->AddComponent<CompletionLog>();
    Tween::ScaleTo(*go, {{"x", 2}, {"time", 0}, {"oncomplete", std::string("Done")}});
    // A caller can rely on its completion method not running before ScaleTo has returned, even
    // with a time of 0.
    EXPECT_TRUE(done->doneFrames.empty());
    Frames(1);
    EXPECT_EQ(go->transform()->localScale.x, 2.f);
    EXPECT_EQ(done->doneFrames.size(), 1u);
}

class TweenLoops : public TweenTest {};

TEST_F(TweenLoops, LoopRestartsAndPingPongReturnsAndNeitherCompletes) {
    struct Case {
        const char* name;
        LoopType loop;
        std::vector<std::pair<double, float>> xAt;  // seconds -> x
    };
    const Case cases[] = {
        {"none", LoopType::None, {{0.25, 2.5f}, {1.0, 10}, {1.25, 10}, {3.0, 10}}},
        {"loop", LoopType::Loop, {{0.25, 2.5f}, {1.25, 2.5f}, {2.5, 5}, {3.75, 7.5f}}},
        {"pingPong", LoopType::PingPong, {{0.25, 2.5f}, {1.0, 10}, {1.25, 7.5f}, {2.0, 0}, {2.25, 2.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Make(c.name);
        CompletionLog* done = go->AddComponent<CompletionLog>();
        Tween::MoveTo(*go, {{"x", 10},
                            {"time", 1},
                            {"easetype", EaseType::Linear},
                            {"looptype", c.loop},
                            {"oncomplete", std::string("Done")}});
        double at = 0;
        for (auto [seconds, x] : c.xAt) {
            Seconds(seconds - at);
            at = seconds;
            EXPECT_NEAR(go->transform()->position().x, x, 1e-3) << "at " << seconds << " s";
        }
        EXPECT_EQ(done->doneFrames.size(), c.loop == LoopType::None ? 1u : 0u);
        EXPECT_EQ(Tween::Count(*go), c.loop == LoopType::None ? 0 : 1);
    }
}

TEST_F(TweenLoops, LoopNamesAreAcceptedAsText) {
    for (LoopType l : {LoopType::None, LoopType::Loop, LoopType::PingPong})
        EXPECT_EQ(ParseLoopType(LoopTypeName(l)), l);
    GameObject* go = Make("box");
    EXPECT_TRUE(Tween::MoveTo(*go, {{"x", 1}, {"looptype", std::string("pingPong")}}));
}

class TweenCompletion : public TweenTest {};

TEST_F(TweenCompletion, TheNamedMethodReachesTheChosenObjectOnly) {
    GameObject* go = Make("moving");
    CompletionLog* own = go->AddComponent<CompletionLog>();
    CompletionLog* other = MakeReceiver("other");
    Tween::MoveTo(
        *go,
        {{"x", 1}, {"time", 0.5f}, {"oncomplete", std::string("Done")}, {"oncompletetarget", other->gameObject()}});
    Seconds(1);
    EXPECT_EQ(other->doneFrames.size(), 1u);
    EXPECT_TRUE(own->doneFrames.empty());
}

TEST_F(TweenCompletion, AGoneReceiverGetsNothingAndAMissingMethodIsAnError) {
    GameObject* go = Make("moving");
    CompletionLog* other = MakeReceiver("other");
    Tween::MoveTo(
        *go,
        {{"x", 1}, {"time", 0.5f}, {"oncomplete", std::string("Done")}, {"oncompletetarget", other->gameObject()}});
    Destroy(other->gameObject());
    Seconds(1);
    EXPECT_EQ(go->transform()->position().x, 1.f);
    EXPECT_FALSE(log.Mentions("no receiver"));

    Tween::MoveTo(*go, {{"x", 2}, {"time", 0.5f}, {"oncomplete", std::string("Nowhere")}});
    Seconds(1);
    EXPECT_TRUE(log.ContainsAt(LogLevel::Error, "SendMessage Nowhere has no receiver on moving"));
}

// A chain whose legs do not divide into frames keeps its period: each leg is
// credited the part of the frame the previous one did not use.
class Relay : public Component {
public:
    int legs = 0;
    void Leg() {
        ++legs;
        // Starts the next leg from inside the completion of the last one. After the first leg the
        // count is 1, so this one heads for 0, the next for 1, and so on without end.
        Tween::MoveTo(*gameObject(), {{"x", legs % 2 ? 0.f : 1.f}, {"time", 0.3f}, {"oncomplete", std::string("Leg")}});
    }
    static void Describe(TypeInfo<Relay>& t) { t.Method("Leg", &Relay::Leg); }
};

TEST_F(TweenCompletion, ChainsStartedFromACompletionKeepTheirPeriod) {
    // Registration ties the name "Leg" to the method; the fixture does the same for CompletionLog
    // and "Done".
    RegisterType<Relay>("Relay");
    Relay* relay = Make("relay")->AddComponent<Relay>();
    Tween::MoveTo(*relay->gameObject(), {{"x", 1.f}, {"time", 0.3f}, {"oncomplete", std::string("Leg")}});
    // Frames of 0.2 s do not fit legs of 0.3 s. If a leg began at the frame in which the last one
    // ended, it would take two frames, and 15 frames would complete just 7 legs. With the unused
    // part credited, the ends fall at 0.3, 0.6 and so on up to 3.0.
    Frames(15, 0.2);  // 3 s: ten legs of 0.3 s
    EXPECT_EQ(relay->legs, 10);
}

class TweenLifetime : public TweenTest {};

TEST_F(TweenLifetime, TweensEndWithTheirObjectWithoutCompleting) {
    GameObject* go = Make("moving");
    CompletionLog* other = MakeReceiver();
    Tween::MoveTo(
        *go, {{"x", 1}, {"time", 1}, {"oncomplete", std::string("Done")}, {"oncompletetarget", other->gameObject()}});
    Seconds(0.5);
    Destroy(go);
    Seconds(2);
    EXPECT_TRUE(other->doneFrames.empty());
}

TEST_F(TweenLifetime, StopEndsEveryTweenOfTheObjectWithoutCompleting) {
    GameObject* go = Make("moving");
    CompletionLog* done = go->AddComponent<CompletionLog>();
    Tween::MoveTo(*go, {{"x", 10}, {"time", 1}, {"easetype", EaseType::Linear}, {"oncomplete", std::string("Done")}});
    // Still waiting out its delay when Stop is called, yet it counts as a tween of the object and
    // has to be stopped too.
    Tween::ScaleTo(*go, {{"x", 2}, {"time", 1}, {"delay", 2}});
    EXPECT_EQ(Tween::Count(*go), 2);
    Seconds(0.5);
    Tween::Stop(*go);
    EXPECT_EQ(Tween::Count(*go), 0);
    Seconds(3);
    // A stopped move stays where it was, at 5 after half its time: it neither jumps to its target
    // nor returns to its start. The scale is still 1 because its delay had not run out.
    EXPECT_NEAR(go->transform()->position().x, 5, 1e-3);
    EXPECT_EQ(go->transform()->localScale.x, 1.f);
    EXPECT_TRUE(done->doneFrames.empty());
}

TEST_F(TweenLifetime, AnInactiveObjectsTweensPauseAndGoOnWhenItIsShownAgain) {
    // Hidden during the delay or during the run: the hidden time does not count.
    for (double hideAt : {0.25, 0.75}) {
        SCOPED_TRACE(hideAt);
        GameObject* go = Make("moving");
        CompletionLog* done = go->AddComponent<CompletionLog>();
        Tween::MoveTo(*go, {{"x", 10},
                            {"time", 1},
                            {"delay", 0.5},
                            {"easetype", EaseType::Linear},
                            {"oncomplete", std::string("Done")}});
        const int64_t begin = Frame();
        Seconds(hideAt);
        const float x = go->transform()->position().x;
        go->SetActive(false);
        Seconds(2);
        EXPECT_EQ(go->transform()->position().x, x);
        go->SetActive(true);
        Seconds(1.5 - hideAt - kFrame);
        EXPECT_TRUE(done->doneFrames.empty());
        Frames(1);
        EXPECT_EQ(done->doneFrames, std::vector<int64_t>{begin + FramesIn(3.5)});
    }
}

TEST_F(TweenLifetime, PausedGameTimeHoldsTweensUnlessTheyIgnoreTheTimeScale) {
    GameObject* paused = Make("paused");
    GameObject* real = Make("real");
    for (GameObject* go : {paused, real})
        Tween::MoveTo(*go, {{"x", 10}, {"time", 1}, {"easetype", EaseType::Linear}, {"ignoretimescale", go == real}});
    Seconds(0.5);
    Time::SetTimeScale(0);
    Seconds(0.25);
    EXPECT_NEAR(paused->transform()->position().x, 5, 1e-3);
    EXPECT_NEAR(real->transform()->position().x, 7.5, 1e-3);
    Seconds(2);
    EXPECT_NEAR(paused->transform()->position().x, 5, 1e-3);
    Time::SetTimeScale(1);
    Seconds(0.25);
    EXPECT_NEAR(paused->transform()->position().x, 7.5, 1e-3);
    EXPECT_EQ(real->transform()->position().x, 10.f);
}

// Starts a scale tween from FixedUpdate, where the clock reads the fixed step's time.
class FixedStarter : public Component {
public:
    bool started = false;
    void FixedUpdate() override {
        // FixedUpdate runs again with later steps. A second tween would take over the scale and
        // move the completion frame.
        if (started) return;
        started = true;
        Tween::ScaleTo(*gameObject(), {{"x", 2}, {"time", 1}, {"oncomplete", std::string("Done")}});
    }
};

TEST_F(TweenLifetime, ATweenStartedInAFixedStepCountsFromItsFrame) {
    GameObject* go = Make("fixed");
    CompletionLog* done = go->AddComponent<CompletionLog>();
    go->AddComponent<FixedStarter>();
    // The first frame has to include a fixed step, since that is where the tween is started; the
    // count then begins at this frame. Counting from the fixed step's own time instead could
    // complete it in a different frame.
    Frames(1);
    const int64_t begin = Frame();
    Seconds(1);
    EXPECT_EQ(done->doneFrames, std::vector<int64_t>{begin + FramesIn(1)});
}

class TweenChannels : public TweenTest {};

TEST_F(TweenChannels, ANewTweenTakesOverItsChannelFromWhereTheObjectIs) {
    GameObject* go = Make("box");
    CompletionLog* done = go->AddComponent<CompletionLog>();
    Tween::ScaleTo(*go, {{"x", 3}, {"time", 1}, {"easetype", EaseType::Linear}, {"oncomplete", std::string("Done")}});
    Tween::MoveTo(*go, {{"x", 4}, {"time", 1}, {"easetype", EaseType::Linear}});
    Seconds(0.5);
    // The running scale tween has reached 2, halfway from 1 to 3. The new one replaces it and
    // heads from 2 to 0.
    Tween::ScaleTo(*go, {{"x", 0}, {"time", 1}, {"easetype", EaseType::Linear}});
    EXPECT_EQ(Tween::Count(*go), 2);  // the move runs on beside it
    Seconds(0.5);
    // Halfway from 2 to 0. Restarting from the original scale of 1 would give 0.5 here.
    EXPECT_NEAR(go->transform()->localScale.x, 1, 1e-3);
    EXPECT_EQ(go->transform()->position().x, 4.f);
    Seconds(1);
    EXPECT_EQ(go->transform()->localScale.x, 0.f);
    // The replaced tween was cut off before its end, so its completion is not sent.
    EXPECT_TRUE(done->doneFrames.empty());
}

TEST_F(TweenChannels, ADelayedTweenTakesOverOnlyWhenItBegins) {
    GameObject* go = Make("box");
    Tween::ScaleTo(*go, {{"x", 3}, {"time", 1}, {"easetype", EaseType::Linear}});
    Tween::ScaleTo(*go, {{"x", 1}, {"time", 1}, {"delay", 0.5}, {"easetype", EaseType::Linear}});
    // During the delay the first tween keeps the scale to itself and gets from 1 to 2.
    Seconds(0.5);
    EXPECT_NEAR(go->transform()->localScale.x, 2, 1e-3);
    Seconds(0.5);
    // The second tween took over at 2 and is halfway to 1. Had the first one kept going, the scale
    // would be 3 by now.
    EXPECT_NEAR(go->transform()->localScale.x, 1.5, 1e-3);
}

class TweenPunch : public TweenTest {};

TEST_F(TweenPunch, APunchPushesOutByTheAmountAndSettlesExactlyOnTheScaleBefore) {
    GameObject* go = Make("icon");
    go->transform()->localScale = {2, 1, 0.5f};
    Tween::PunchScale(*go, {{"x", 5.0f}, {"y", 5.0f}, {"time", 0.3f}});
    // Both start outside the expected range, so the first sample replaces them.
    float peak = 0, low = 10;
    // Steps of 0.01 s are fine enough to catch the peak within the tolerance. 29 of them stop one
    // step before the end at 0.3 s, and the last step is checked separately.
    for (int i = 0; i < 29; ++i) {
        Frames(1, 0.01);
        peak = std::max(peak, go->transform()->localScale.y);
        low = std::min(low, go->transform()->localScale.y);
        // The z axis was not given, so it must hold in each frame of the punch and not just at the
        // end.
        EXPECT_EQ(go->transform()->localScale.z, 0.5f);
    }
    // The amount is added to the scale and does not multiply it: y goes from 1 to about 6.
    EXPECT_NEAR(peak, 1 + 5, 0.1);
    EXPECT_GT(low, 0.f);  // it springs back without turning inside out
    Frames(1, 0.01);
    // Exact, because a small error left by each punch would add up on an icon that is punched
    // often.
    EXPECT_EQ(go->transform()->localScale, Vector3(2, 1, 0.5f));
    EXPECT_EQ(Tween::Count(*go), 0);
}

TEST_F(TweenPunch, APunchCutShortPutsTheScaleBack) {
    GameObject* go = Make("icon");
    // The amount can be given as one vector, as here, or axis by axis, as below.
    Tween::PunchScale(*go, {{"amount", Vector3(1, 1, 0)}, {"time", 1}});
    Seconds(0.1);
    EXPECT_GT(go->transform()->localScale.x, 1.f);
    Tween::PunchScale(*go, {{"x", 1}, {"time", 1}});  // the second starts from the scale before the first
    Seconds(1);
    // Taking the enlarged scale as its start would make the second punch settle above 1.
    EXPECT_EQ(go->transform()->localScale, Vector3(1));
    Tween::PunchScale(*go, {{"x", 1}, {"time", 1}});
    Seconds(0.1);
    // Unlike a stopped move, which stays where it is, a stopped punch returns the object to its
    // scale from before.
    Tween::Stop(*go);
    EXPECT_EQ(go->transform()->localScale, Vector3(1));
}

class TweenAngles : public TweenTest {};

TEST_F(TweenAngles, TargetsAreTakenAsWrittenFromAStartReadInPlusMinus180) {
    struct Case {
        float start, target, atHalf;
    };
    // 0 -> 360 is a full turn; 280 (read as -80) -> 80 swings back through 0.
    const Case cases[] = {{0, 360, 180}, {280, 80, 0}, {80, -80, 0}, {170, -170, 0}, {0, -90, -45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " -> " << c.target);
        GameObject* go = Make("dial");
        go->transform()->SetLocalEulerAngles({0, 0, c.start});
        Tween::RotateTo(*go, {{"z", c.target}, {"time", 2}, {"easetype", EaseType::Linear}});
        Seconds(1);
        // The difference is folded as well, so equal directions match whichever way they are
        // written: after the full turn the dial reads 0 and the target is 360, and the folded
        // difference is 0.
        EXPECT_NEAR(SignedAngle(ZAngle(*go) - c.atHalf), 0, 1e-2);
        Seconds(1);
        EXPECT_NEAR(SignedAngle(ZAngle(*go) - c.target), 0, 1e-2);
    }
}

class TweenArguments : public TweenTest {};

TEST_F(TweenArguments, BadArgumentsAreRefusedWithAnErrorNamingThem) {
    struct Case {
        TweenKind kind;
        TweenArgs args;
        const char* key;
    };
    // Each row has one bad argument, named by its key. Some have the wrong type or a value out of
    // range, others are keys that this kind of tween does not take, such as "scale" for a move or
    // "speed" for a punch. A number is not accepted for a yes/no argument, hence the row with
    // "ignoretimescale" set to 1.
    const Case cases[] = {
        {TweenKind::Move, {{"x", std::string("ten")}}, "x"},
        {TweenKind::Move, {{"position", 3.f}}, "position"},
        {TweenKind::Move, {{"scale", Vector3(1)}}, "scale"},
        {TweenKind::Move, {{"x", 1}, {"time", -1}}, "time"},
        {TweenKind::Move, {{"x", 1}, {"speed", 0}}, "speed"},
        {TweenKind::Move, {{"x", 1}, {"delay", -0.5}}, "delay"},
        {TweenKind::Move, {{"x", std::nanf("")}}, "x"},
        {TweenKind::Scale, {{"x", 1}, {"easetype", std::string("wobbly")}}, "easetype"},
        {TweenKind::Scale, {{"x", 1}, {"looptype", std::string("forever")}}, "looptype"},
        {TweenKind::Scale, {{"x", 1}, {"oncomplete", 3}}, "oncomplete"},
        {TweenKind::Scale, {{"x", 1}, {"oncompletetarget", static_cast<GameObject*>(nullptr)}}, "oncompletetarget"},
        {TweenKind::Rotate, {{"z", 1}, {"islocal", true}}, "islocal"},
        {TweenKind::Rotate, {{"z", 1}, {"ignoretimescale", 1}}, "ignoretimescale"},
        {TweenKind::PunchScale, {{"x", 1}, {"easetype", EaseType::Linear}}, "easetype"},
        {TweenKind::PunchScale, {{"x", 1}, {"speed", 2}}, "speed"},
    };
    GameObject* go = Make("box");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The log must start empty, because the checks below expect exactly one line from this
        // case.
        log.Clear();
        EXPECT_FALSE(Tween::Start(c.kind, *go, c.args));
        // The object is shared by the cases, so this also shows that a refused call leaves nothing
        // behind for the next one.
        EXPECT_EQ(Tween::Count(*go), 0);
        // One line per refused call; stopping here on a mismatch also keeps the index below valid.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
        EXPECT_TRUE(log.Mentions(std::string("tween ") + TweenKindName(c.kind) + " on box: argument \"" + c.key + "\""))
            << log.Lines()[0].text;
    }
}

class TweenCanvas : public TweenTest {
protected:
    // A full-screen canvas holding a panel of 400x200 anchored at the lower left.
    void SetUp() override {
        // TweenTest does its preparation in its constructor, so this override has no base SetUp to
        // call.
        canvas = Make("Canvas");
        canvas->AddComponent<Canvas>();
        panel = Make("Panel", canvas->transform());
        auto* rt = panel->AddComponent<RectTransform>();
        // Both anchors lie in the same corner, so sizeDelta is the panel's full size and
        // anchoredPosition is its distance from that corner.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0, 0};
        rt->sizeDelta = {400, 200};
        rt->anchoredPosition = {100, 50};
    }
    // The size is left at its default, so a case is described by its anchors, its pivot and its
    // offset.
    GameObject* Element(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchored, Transform* parent) {
        GameObject* go = Make("Element", parent);
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchorMin = anchorMin;
        rt->anchorMax = anchorMax;
        rt->pivot = pivot;
        rt->anchoredPosition = anchored;
        return go;
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(TweenCanvas, ACanvasElementsPositionIsItsPivotFromTheCanvasCentre) {
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, anchored;
        bool inPanel;
        Vector2 expected;
    };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, false, {0, 0}},
        {{0, 0}, {0, 0}, {0.5f, 0.5f}, {100, 100}, false, {-860, -440}},
        {{1, 1}, {1, 1}, {0, 0}, {-20, -10}, false, {940, 530}},
        // Inside the panel (lower left at 100, 50; 400 x 200).
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 0}, true, {300 + 10 - 960, 150 - 540}},
        {{0, 0}, {1, 1}, {1, 1}, {0, 0}, true, {500 - 960, 250 - 540}},
    };
    for (const Case& c : cases) {
        GameObject* go =
            Element(c.anchorMin, c.anchorMax, c.pivot, c.anchored, (c.inPanel ? panel : canvas)->transform());
        const Vector3 p = Tween::WorldPosition(*go);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3);
        // Placing it where it is changes nothing; placing it elsewhere moves it there.
        Tween::SetWorldPosition(*go, p);
        EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.x, c.anchored.x, 1e-3);
        Tween::SetWorldPosition(*go, p + Vector3(5, -7, 100));
        EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.x, c.anchored.x + 5, 1e-3);
        EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.y, c.anchored.y - 7, 1e-3);
    }
}

TEST_F(TweenCanvas, AMoveToTheOriginTakesAnElementToTheMiddleOfTheScreen) {
    // The element hangs from the panel's lower left corner and so starts at (140, 90) on the
    // canvas, which is (-820, -450) from its centre.
    GameObject* go = Element({0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, panel->transform());
    // For a canvas element x and y are measured from the middle of the canvas, not from its
    // parent, so 0, 0 is the same spot whatever the element is nested in.
    Tween::MoveTo(*go, {{"x", 0}, {"y", 0}, {"time", 2.0}, {"easetype", EaseType::Linear}});
    Seconds(2);
    EXPECT_NEAR(Tween::WorldPosition(*go).x, 0, 1e-3);
    EXPECT_NEAR(Tween::WorldPosition(*go).y, 0, 1e-3);
    // The panel's corner is at (100, 50), so the middle is (860, 490) from it.
    EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.x, 860, 1e-3);
    EXPECT_NEAR(go->GetComponent<RectTransform>()->anchoredPosition.y, 490, 1e-3);
}
