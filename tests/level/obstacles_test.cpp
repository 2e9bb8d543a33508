/*
 * Brings the vehicle of Level1 to its outcomes and checks what follows on screen, in the static
 * flags of Obstacles, in the analytics and in the prefs. Contacts are handed straight to the
 * engine's delivery functions, so no test has to drive the vehicle anywhere. The outcomes unfold
 * over time, so each test then runs frames at 60 a second and looks at the panels just before or
 * after they are due.
 */
#include "level_fixture.h"

#include "level/game_design.h"
#include "level/obstacles.h"
#include "platform/core/collider.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/vehicle/vehicle_controller.h"

using namespace wt;
using namespace wt::test;

class Outcome : public LevelTest {
protected:
    Obstacles* car = nullptr;
    void SetUp() override {
        LoadLevelScene();
        car = FindByPath("Levels/Level1/Vehicle")->GetComponent<Obstacles>();
        ASSERT_NE(car, nullptr);
        Frames(1);  // the vehicle's components start
    }
    // Both objects need a Collider and the path must exist, since the results are dereferenced
    // unchecked. The vehicle does not move; only the contact is reported.
    void Enter(const char* path) {
        DeliverTriggerEnter(*car->gameObject()->GetComponent<Collider>(), *FindByPath(path)->GetComponent<Collider>());
    }
    void Touch(const char* path) {
        DeliverCollisionEnter(*car->gameObject()->GetComponent<Collider>(), *FindByPath(path)->GetComponent<Collider>(),
                              Vector3(0.f), Vector3(0.f));
    }
};

TEST_F(Outcome, FinishStopsTheVehicleAndCompletesTheLevel) {
    auto* vehicle = car->gameObject()->GetComponent<VehicleController>();
    vehicle->throttleInput = 1;
    vehicle->currentGear = 3;
    Enter("Levels/Level1/Finish");
    EXPECT_EQ(vehicle->brakeInput, 1.f);
    EXPECT_EQ(vehicle->throttleInput, 0.f);
    EXPECT_EQ(vehicle->currentGear, 0);
    EXPECT_TRUE(Obstacles::isgameComplete);
    // 59 frames are about 0.98 s, so the confetti must still be off; the 60th frame makes it 1 s.
    Frames(59);
    EXPECT_FALSE(Active("Canvas/Confetti1"));
    Frames(1);  // 1 s: seen a second before the complete panel opens
    EXPECT_TRUE(Active("Canvas/Confetti1"));
    EXPECT_TRUE(Active("Canvas/Confetti2"));
    EXPECT_FALSE(Active("Canvas/Complete"));
    Frames(60);  // 2 s
    EXPECT_TRUE(Active("Canvas/Complete"));
    EXPECT_FALSE(Active("Canvas/HUD"));
    EXPECT_TRUE(Obstacles::IsCompleted);
}

TEST_F(Outcome, ObstacleAfterFinishIsIgnored) {
    Enter("Levels/Level1/Finish");
    // Half a second lands between the finish and the complete panel at 2 s, when a late obstacle
    // could still spoil the result.
    Seconds(0.5);
    Enter("Levels/Level1/Obstacle");
    Touch("Levels/Level1/Obstacle");
    EXPECT_FALSE(Obstacles::isgameOver);
    Seconds(2);
    EXPECT_TRUE(Active("Canvas/Complete"));
    EXPECT_FALSE(Active("Canvas/Fail"));
}

TEST_F(Outcome, FinishAfterAnObstacleIsIgnored) {
    LogCapture log;
    Touch("Levels/Level1/Obstacle");
    EXPECT_TRUE(Obstacles::isgameOver);
    EXPECT_TRUE(log.Contains("game Overrrr!"));
    Seconds(1);
    Enter("Levels/Level1/Finish");
    EXPECT_FALSE(Obstacles::isgameComplete);
    Seconds(1);
    EXPECT_TRUE(Active("Canvas/Fail"));
    EXPECT_FALSE(Active("Canvas/HUD"));
    EXPECT_FALSE(Obstacles::isaddsd);
    Seconds(2);
    EXPECT_FALSE(Active("Canvas/Complete"));
}

TEST_F(Outcome, TagsMatchExactly) {
    for (const char* tag : {"Finish", "FINISH", "Obstacle", "finish "}) {
        // None of these may lead to an outcome: the first three contain capitals and the last ends
        // in a space.
        FindByPath("Levels/Level1/Finish")->tag = tag;
        Enter("Levels/Level1/Finish");
    }
    EXPECT_FALSE(Obstacles::isgameComplete);
    EXPECT_FALSE(Obstacles::isgameOver);
}

TEST_F(Outcome, CranePickHandsOverToAiming) {
    car->Carpick = true;
    // The joystick sits under the HUD, so the HUD is switched on first.
    FindByPath("Canvas/HUD")->SetActive(true);
    Enter("Levels/Level1/Finish");
    EXPECT_FALSE(Obstacles::isgameComplete);
    Seconds(1);
    EXPECT_TRUE(Active("Canvas/HUD/Joystick"));
    Seconds(2);
    EXPECT_FALSE(Active("Canvas/Complete"));
}

TEST_F(Outcome, FireLevelCompletionIgnoresAnEarlierFailure) {
    Touch("Levels/Level1/Obstacle");
    Seconds(2);
    EXPECT_TRUE(Active("Canvas/Fail"));
    // Called directly, completion does not look at the failure already recorded, so both panels
    // end up open.
    car->LevelCompleteForFireLevel();
    Seconds(2);
    EXPECT_TRUE(Active("Canvas/Complete"));
    EXPECT_TRUE(Active("Canvas/Fail"));
}

TEST_F(Outcome, CashIconsFollowOneByOne) {
    Enter("Levels/Level1/Finish");
    Seconds(2);
    EXPECT_TRUE(Active("Canvas/Complete"));
    for (int k = 1; k <= 5; ++k) {
        const std::string icon = "Canvas/Complete/Cash" + std::to_string(k);
        // Icon k appears 0.1 s after the one before it: five frames are too early and the sixth
        // completes the 0.1 s. The fifth icon therefore comes 2.5 s after the finish.
        Frames(5);
        EXPECT_FALSE(FindByPath(icon)->activeSelf()) << k;
        Frames(1);  // another 0.1 s
        EXPECT_TRUE(FindByPath(icon)->activeSelf()) << k;
    }
}

TEST_F(Outcome, CompletionIsReportedAndOpensTheNextLevel) {
    // Drops whatever was recorded during loading, so that the exact comparison below sees only the
    // finish.
    analytics->events.clear();
    Enter("Levels/Level1/Finish");
    Seconds(2);
    using E = RecordingProgressAnalytics::Event;
    EXPECT_EQ(analytics->events, (std::vector<E>{{"progression", "Complete", "LevelComplete", "0"},
                                                 {"custom", "level_complete0", "", ""}}));
    EXPECT_EQ(Prefs::GetInt("levels", 0), 1);
}

TEST_F(Outcome, ASecondFinishCompletesAgain) {
    analytics->events.clear();
    Enter("Levels/Level1/Finish");
    // 2.5 s outlasts the 2 s to the complete panel, so the second finish arrives once the first
    // has run its course.
    Seconds(2.5);
    Enter("Levels/Level1/Finish");
    Seconds(2);
    EXPECT_EQ(std::count_if(analytics->events.begin(), analytics->events.end(),
                            [](const auto& e) { return e.name == "level_complete0"; }),
              2);
}

TEST_F(Outcome, CarStopMakesTheBodyKinematic) {
    // The body is added after the components have started, so CarStop has to work with one that
    // arrived late.
    auto* body = car->gameObject()->AddComponent<Rigidbody>();
    car->CarStop();
    EXPECT_TRUE(body->isKinematic);
}
