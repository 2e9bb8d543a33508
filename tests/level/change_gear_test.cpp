/*
 * Presses the on-screen gear buttons through GameDesign::ChangeGear and checks the vehicle, the
 * lever and the tutorial hint. The fixture loads the level first, then builds a small dashboard by
 * hand, since the call reaches its lever and hint through that component.
 */
#include "level_fixture.h"

#include "level/game_design.h"
#include "platform/core/object_ops.h"
#include "platform/ui/scrollbar.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

using namespace wt;
using namespace wt::test;

class ChangeGearTest : public LevelTest {
protected:
    VehicleController* vehicle = nullptr;
    Scrollbar* bar = nullptr;
    GameObject* hint = nullptr;
    void SetUp() override {
        LoadLevelScene();
        vehicle = FindByPath("Levels/Level1/Vehicle")->GetComponent<VehicleController>();
        GameObject* dash = CreateGameObject("Dashboard");
        bar = CreateGameObject("Gear", dash->transform())->AddComponent<Scrollbar>();
        auto* d = dash->AddComponent<VehicleDashboard>();
        d->gearScrollbar = bar;
        // Four hints are needed because the gear press hides the one at index 3.
        for (int i = 0; i < 4; ++i)
            d->tutorialHints.push_back(CreateGameObject("Hint" + std::to_string(i), dash->transform()));
        hint = d->tutorialHints[3].Get();
    }
};

TEST_F(ChangeGearTest, GearButtonsDriveTheVehicle) {
    struct Case {
        int direction;
        int gear;
        bool neutral;
        float bar;  // the lever runs from 0 to 1
    };
    // 2 reverse, 1 neutral (no gear change), 0 first forward gear, anything else nothing.
    const Case cases[] = {{2, -1, false, 1}, {1, -1, true, 1}, {0, 0, false, 0}, {3, 0, false, 1}, {-1, 0, false, 0}};
    // The rows share one vehicle, so their order matters. Press 1 keeps gear -1 from the row
    // before, press 0 returns it to 0, and presses 3 and -1 then leave it there.
    for (const Case& c : cases) {
        // Shown again for every row, so each press, even one that changes no gear, must hide it
        // itself.
        hint->SetActive(true);
        GameDesign::Instance()->ChangeGear(c.direction);
        Seconds(0.5);  // a gear change takes a moment
        EXPECT_EQ(vehicle->currentGear, c.gear) << c.direction;
        EXPECT_EQ(vehicle->NGear, c.neutral) << c.direction;
        EXPECT_FALSE(hint->activeSelf()) << c.direction;
        EXPECT_FLOAT_EQ(bar->value(), c.bar) << c.direction;
    }
}

TEST_F(ChangeGearTest, WithoutAVehicleOnlyTheLeverMoves) {
    vehicle->gameObject()->SetActive(false);
    hint->SetActive(true);
    GameDesign::Instance()->ChangeGear(2);
    Seconds(0.5);
    EXPECT_EQ(vehicle->currentGear, 0);
    EXPECT_FALSE(hint->activeSelf());
    EXPECT_FLOAT_EQ(bar->value(), 1.f);
}
