// The outcome's flashing sequence: the contacted object's renderer swaps
// between two materials every quarter second, without end, until the object
// goes. Its materials and texture are fields a scene sets.
#include <gtest/gtest.h>

#include "level/obstacles.h"
#include "level/register_types.h"
#include "platform/core/collider.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/register_types.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/physics/register_types.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/vehicle/register_types.h"

#include <nlohmann/json.hpp>

#include <string>

using namespace wt;

namespace {

// Builds a two-object scene from text: "Vehicle" carries the Obstacles component that runs the
// sequence, and "Barrier" carries the renderer that flashes. The barrier starts with body_5, which
// none of the outcome's fields use, so its own look cannot be mistaken for a flash.
class ChangeMatTest : public ::testing::Test {
protected:
    ChangeMatTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterPhysicsTypes();
        RegisterVehicleTypes();
        RegisterRenderTypes();
        RegisterLevelTypes();
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        Prefs::Close();
        SceneBuild build = SceneLoader::LoadText(R"({"objects": [
            {"name": "Vehicle", "components": [{"type": "Obstacles",
              "materialOriginal": "materials/paint/body_0.json", "materialToAssign": "materials/paint/body_1.json",
              "materialOriginalf": "materials/paint/body_2.json", "materialToAssignf": "materials/paint/body_3.json",
              "texture": "textures/paint/paint_1.png", "mat": "materials/paint/body_4.json"}]},
            {"name": "Barrier", "components": [{"type": "MeshRenderer", "material": "materials/paint/body_5.json"}]}]})",
                                                 "flash.json");
        // EXPECT is used because the fatal ASSERT form cannot be used in a constructor. The
        // registrations above must come before the load, or the loader would not know the
        // component types named in the text.
        EXPECT_TRUE(build.ok()) << build.ErrorText();
        engine.ReplaceActiveScene(std::make_unique<Scene>("Flash", -1), build.roots);
        outcome = FindByPath("Vehicle")->GetComponent<Obstacles>();
        barrier = FindByPath("Barrier");
        Frames(1);
    }
    // The stderr switch is process-wide, so it is turned back on for whatever runs next.
    ~ChangeMatTest() override { Log::SetStderrEnabled(true); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }
    std::string Look() const { return barrier->GetComponent<MeshRenderer>()->material.path; }
    // Stands in for a real collision, with only the touched object filled in. The routine is
    // started on the outcome, not on the barrier, which is why the scheduler counts it under the
    // outcome.
    void StartFlashing() {
        Collision contact;
        contact.gameObject = barrier;
        outcome->StartRoutine(outcome->ChangeMat(contact));
    }

    Engine engine;
    Obstacles* outcome = nullptr;
    GameObject* barrier = nullptr;
};

TEST_F(ChangeMatTest, ItsMaterialsAndTextureAreFieldsTheSceneSets) {
    const TypeDesc* d = DescOf(*outcome);
    const std::pair<const char*, const char*> fields[] = {{"materialOriginal", "materials/paint/body_0.json"},
                                                          {"materialToAssign", "materials/paint/body_1.json"},
                                                          {"materialOriginalf", "materials/paint/body_2.json"},
                                                          {"materialToAssignf", "materials/paint/body_3.json"},
                                                          {"texture", "textures/paint/paint_1.png"},
                                                          {"mat", "materials/paint/body_4.json"}};
    for (auto [field, path] : fields) {
        const FieldInfo* f = d->FindField(field);
        ASSERT_NE(f, nullptr) << field;
        // An asset field is written out as its path, the same text the scene gave, so this checks
        // the name, the loading and the writing of each field together.
        EXPECT_EQ(f->toJson(*outcome), path) << field;
    }
    // In the order the outcome declares them: after Sun, before Scripts (mat after RigidHurdle).
    std::vector<std::string> order;
    for (const FieldInfo* f : d->AllFields()) order.push_back(f->name);
    // Takes the first nine names, so the type must have at least that many fields. Fields added
    // after `mat` do not disturb the check, but one inserted before it does.
    const std::vector<std::string> head(order.begin(), order.begin() + 9);
    EXPECT_EQ(head, (std::vector<std::string>{"Sun", "materialOriginal", "materialToAssign", "materialOriginalf",
                                              "materialToAssignf", "texture", "Scripts", "RigidHurdle", "mat"}));
}

// A quarter second is 15 frames. The first swap comes at frame 15 and shows materialToAssign;
// after that odd swaps show body_1 and even ones body_0. The first six steps add up to 60 frames
// (1 s, swap 4), the long one reaches frame 360 (6 s, swap 24, even), and the last reaches frame
// 375 (swap 25, odd).
TEST_F(ChangeMatTest, FlashesEveryQuarterSecondAfterAQuarterSecond) {
    StartFlashing();
    struct Step {
        int frames;  // from the previous step, at 60 a second
        const char* look;
    };
    const Step steps[] = {
        {14, "materials/paint/body_5.json"},                                          // 0.233 s: its own look still
        {1, "materials/paint/body_1.json"},                                           // 0.25 s
        {14, "materials/paint/body_1.json"},     {1, "materials/paint/body_0.json"},  // 0.5 s
        {15, "materials/paint/body_1.json"},                                          // 0.75 s
        {15, "materials/paint/body_0.json"},                                          // 1 s
        {60 * 5, "materials/paint/body_0.json"},  // and so on, without end: 6 s is an even step
        {15, "materials/paint/body_1.json"},
    };
    int frame = 0;
    // Step lengths are relative, so the running total is kept to name the absolute frame in a
    // failure message.
    for (const Step& s : steps) {
        Frames(s.frames);
        frame += s.frames;
        EXPECT_EQ(Look(), s.look) << "frame " << frame;
    }
}

// Frame 20 lies between the first swap at 15 and the second at 30, so the routine is waiting when
// the barrier is destroyed. The next 30 frames run to frame 50, well past the swap due at 30,
// where it must stop. The outcome itself stays alive, so the count falls to 0 because the routine
// ended and not because its owner went.
TEST_F(ChangeMatTest, EndsOnceTheContactedObjectIsGone) {
    StartFlashing();
    Frames(20);
    ASSERT_EQ(Look(), "materials/paint/body_1.json");
    EXPECT_EQ(engine.scheduler().RunningCount(*outcome), 1u);
    Destroy(barrier);
    Frames(30);  // the next step finds no renderer and ends the sequence
    EXPECT_EQ(engine.scheduler().RunningCount(*outcome), 0u);
}

}  // namespace
