#include "vehicle_test_support.h"

#include "platform/ui/scrollbar.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/vehicle_dashboard.h"

#include <string>

using namespace wt;
using namespace wt::test;

namespace {

class VehicleDashboardTest : public VehicleTest {
protected:
    VehicleDashboard* Dashboard() {
        GameObject* canvas = CreateGameObject("DashboardCanvas");
        auto* dash = canvas->AddComponent<VehicleDashboard>();
        dash->gearScrollbar = CreateGameObject("Gears", canvas->transform())->AddComponent<Scrollbar>();
        return dash;
    }
    void AddHints(VehicleDashboard& dash, int count) {
        for (int i = 0; i < count; ++i)
            dash.tutorialHints.push_back(CreateGameObject("Hint" + std::to_string(i), dash.transform()));
    }
};

TEST_F(VehicleDashboardTest, InstanceIsFoundEvenWhileItsCanvasIsHidden) {
    EXPECT_EQ(VehicleDashboard::Instance(), nullptr);
    VehicleDashboard* dash = Dashboard();
    EXPECT_EQ(VehicleDashboard::Instance(), dash);
    dash->gameObject()->SetActive(false);
    EXPECT_EQ(VehicleDashboard::Instance(), dash);
    Destroy(dash->gameObject());
    Frames();
    EXPECT_EQ(VehicleDashboard::Instance(), nullptr);
}

TEST_F(VehicleDashboardTest, FourthHintIsTheFourthEntryWhenThereIsOne) {
    for (int count : {0, 1, 3, 4, 6}) {
        VehicleDashboard* dash = Dashboard();
        AddHints(*dash, count);
        GameObject* expected = count > 3 ? dash->tutorialHints[3].Get() : nullptr;
        EXPECT_EQ(dash->FourthHint(), expected) << count << " hints";
        if (expected) {
            EXPECT_EQ(expected->name, "Hint3");
        }
    }
}

TEST_F(VehicleDashboardTest, FourthHintOfADestroyedObjectIsNull) {
    VehicleDashboard* dash = Dashboard();
    AddHints(*dash, 4);
    Destroy(dash->tutorialHints[3].Get());
    Frames();
    EXPECT_EQ(dash->FourthHint(), nullptr);
}

TEST_F(VehicleDashboardTest, ActivePlayerVehicleFollowsTheActiveController) {
    VehicleDashboard* dash = Dashboard();
    EXPECT_EQ(dash->activePlayerVehicle(), nullptr);
    auto* bus = CreateGameObject("Bus")->AddComponent<VehicleController>();
    auto* truck = CreateGameObject("Truck")->AddComponent<VehicleController>();
    EXPECT_EQ(dash->activePlayerVehicle(), bus);
    bus->gameObject()->SetActive(false);
    EXPECT_EQ(dash->activePlayerVehicle(), truck);
}

TEST_F(VehicleDashboardTest, SceneDataSetsTheLeverAndTheHintsByPath) {
    ASSERT_TRUE(LoadScene(R"({"objects": [{"name": "Dash", "active": false,
        "components": [{"type": "VehicleDashboard", "gearScrollbar": "Dash/Lever",
                        "tutorialHints": ["Dash/Steer", "Dash/Pedals", "Dash/Brake", "Dash/Gears"]}],
        "children": [{"name": "Lever", "components": [{"type": "Scrollbar", "numberOfSteps": 3}]},
                     {"name": "Steer"}, {"name": "Pedals"}, {"name": "Brake"}, {"name": "Gears"}]}]})"));
    VehicleDashboard* dash = VehicleDashboard::Instance();
    ASSERT_NE(dash, nullptr);
    ASSERT_TRUE(dash->gearScrollbar);
    EXPECT_EQ(dash->gearScrollbar->gameObject()->name, "Lever");
    ASSERT_NE(dash->FourthHint(), nullptr);
    EXPECT_EQ(dash->FourthHint()->Path(), "Dash/Gears");
}

}  // namespace
