// The lamps at a vehicle's back follow its pedals and gear: brake lights while
// it brakes, reverse lights while it is in reverse, each back to its own
// colour after; and its exhaust thickens with the throttle.
#include <gtest/gtest.h>

#include "level/exhaust_smoke.h"
#include "level/register_types.h"
#include "level/vehicle_lights.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/physics/register_types.h"
#include "platform/render/billboard_effect.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/vehicle/register_types.h"
#include "platform/vehicle/vehicle_controller.h"

using namespace wt;

namespace {

// Builds one truck from scene text, with two tail lamps, a reverse lamp and an exhaust nested
// under its body. Tests write the pedals and the gear straight into the vehicle, run one frame and
// read the colours, materials and smoke that result. The body is kinematic, so the truck stays
// where it is.
class VehicleLightsTest : public ::testing::Test {
protected:
    VehicleLightsTest() {
        Log::SetStderrEnabled(false);
        // The scene text names components by type, so all the types have to be registered before
        // it is loaded.
        RegisterCoreTypes();
        RegisterPhysicsTypes();
        RegisterVehicleTypes();
        RegisterRenderTypes();
        RegisterLevelTypes();
        // The lit material is given as a path within the content folder, so the root must be set
        // before the scene is loaded.
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        SceneBuild build = SceneLoader::LoadText(R"({"objects": [
            {"name": "Truck", "components": [{"type": "Rigidbody", "isKinematic": true}, {"type": "VehicleController"},
              {"type": "VehicleLights", "litMaterial": "materials/lamp_lit.json", "brakeLights": ["Truck/TailL", "Truck/TailR"], "reverseLights": ["Truck/Reverse"]}],
             "children": [
              {"name": "TailL", "components": [{"type": "MeshRenderer", "color": "#601010"}]},
              {"name": "TailR", "components": [{"type": "MeshRenderer", "color": "#601010"}]},
              {"name": "Reverse", "components": [{"type": "MeshRenderer", "color": "#808080"}]},
              {"name": "Body", "children": [{"name": "Exhaust", "components": [
                {"type": "BillboardEffect", "style": "Smoke", "count": 1}, {"type": "ExhaustSmoke"}]}]}]}]})",
                                                 "lights.json");
        EXPECT_TRUE(build.ok()) << build.ErrorText();
        // The built objects become the active scene before the truck is looked up by path.
        engine.ReplaceActiveScene(std::make_unique<Scene>("Lights", -1), build.roots);
        vehicle = FindByPath("Truck")->GetComponent<VehicleController>();
        // Lets the components start while the lamps still have their own colours, before a test
        // touches the controls.
        Frames(1);
    }
    ~VehicleLightsTest() override {
        // The content root and the log switch belong to the whole program, so they are put back
        // for the tests that follow.
        Content::SetRoot({});
        Log::SetStderrEnabled(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    // Returns a copy, so a colour taken before a change can be compared with the lamp afterwards.
    static Color Of(const char* path) { return FindByPath(path)->GetComponent<MeshRenderer>()->color; }
    // One step of an 8-bit channel is about 0.004, so 0.01 allows for rounding by two steps. Alpha
    // is not compared.
    static void ExpectColour(const char* path, const Color& c) {
        const Color is = Of(path);
        EXPECT_NEAR(is.r, c.r, 0.01f) << path;
        EXPECT_NEAR(is.g, c.g, 0.01f) << path;
        EXPECT_NEAR(is.b, c.b, 0.01f) << path;
    }

    Engine engine;
    VehicleController* vehicle = nullptr;
};

TEST_F(VehicleLightsTest, BrakeAndReverseLightsFollowThePedalAndTheGear) {
    const Color own = Of("Truck/TailL"), ownReverse = Of("Truck/Reverse");
    // The expected lit colours are read from the component itself, so the test still holds when
    // they are changed.
    const VehicleLights& lights = *FindByPath("Truck")->GetComponent<VehicleLights>();
    vehicle->brakeInput = 1;
    Frames(1);
    ExpectColour("Truck/TailL", lights.brakeLit);
    ExpectColour("Truck/TailR", lights.brakeLit);
    ExpectColour("Truck/Reverse", ownReverse);
    // Lit, a lamp glows whatever the sun: it is drawn with the unlit material.
    const MeshRenderer& tail = *FindByPath("Truck/TailL")->GetComponent<MeshRenderer>();
    ASSERT_TRUE(tail.material);
    EXPECT_TRUE(tail.material->unlit());
    // The scene gives the lamps no material, so an unset one here means that braking left the
    // reverse lamp alone.
    EXPECT_FALSE(FindByPath("Truck/Reverse")->GetComponent<MeshRenderer>()->material);
    vehicle->brakeInput = 0;
    // Pedal and gear change in the same frame: the tail lamps have to go out while the reverse
    // lamp comes on. Gear -1 is reverse.
    vehicle->currentGear = -1;
    Frames(1);
    ExpectColour("Truck/TailL", own);
    ExpectColour("Truck/Reverse", lights.reverseLit);
    vehicle->currentGear = 1;
    // A press as light as 0.02 must not count as braking, so the tail lamps stay in their own
    // colour.
    vehicle->brakeInput = 0.02f;  // resting on the pedal
    Frames(1);
    ExpectColour("Truck/TailR", own);
    ExpectColour("Truck/Reverse", ownReverse);
    EXPECT_FALSE(FindByPath("Truck/TailR")->GetComponent<MeshRenderer>()->material) << "back to its own look";
}

// A haze at idle, thick dark puffs at full throttle, nothing once the vehicle is out of the player's hands.
TEST_F(VehicleLightsTest, TheExhaustThickensWithTheThrottle) {
    const auto& smoke = *FindByPath("Truck/Body/Exhaust")->GetComponent<BillboardEffect>();
    const auto& exhaust = *FindByPath("Truck/Body/Exhaust")->GetComponent<ExhaustSmoke>();
    // Smoke needs a vehicle under the player's control, so this is set before the idle haze is
    // measured.
    vehicle->canControl = true;
    vehicle->throttleInput = 0;
    Frames(1);
    EXPECT_EQ(smoke.count, exhaust.idleCount);
    // Copied, because smoke refers to the live component, whose colour changes in the next frame.
    const float idleAlpha = smoke.color.a;
    vehicle->throttleInput = 1;
    Frames(1);
    EXPECT_EQ(smoke.count, exhaust.fullCount);
    EXPECT_GT(smoke.color.a, idleAlpha);
    EXPECT_LT(smoke.color.r, exhaust.idleColor.r) << "darker";
    // The throttle stays at 1, so only the loss of control can bring the count down to 0.
    vehicle->canControl = false;
    Frames(1);
    EXPECT_EQ(smoke.count, 0);
}

}  // namespace
