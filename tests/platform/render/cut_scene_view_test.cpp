// The levels' cut scenes, drawn off screen: switched on by their mission, the
// shot holds the view and then gives it back to the player's camera.
#include "offscreen_game_test.h"

#include "missions/attach_trailer_controller.h"
#include "missions/pick.h"
#include "platform/core/game_object.h"
#include "platform/core/jointed_bodies.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"
#include "platform/render/cut_scene_camera.h"
#include "platform/render/render_system.h"

#include <SDL.h>

#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <string>
#include <vector>

using namespace wt;

namespace {

class CutSceneView : public test::OffscreenGameTest {
protected:
    CutSceneView() : OffscreenGameTest("wt-cutscene-") {}
    void Run(const std::string& script) { OffscreenGameTest::Run(script, "cut_scene.wts"); }
    // Level 2: the bus at its start pad, the boarding scene off.
    void StartLevel2() {
        StartGame("MainMenu", "unused.png");
        Run("prefs set-int LevelNo 1\nload GamePlay\nframes 1\npress Canvas/StartPanel/Start\nframes 5\n");
        cutScene = FindByPath("Levels/Level2/CutScene");
        ASSERT_NE(cutScene, nullptr);
        shot = cutScene->GetComponent<CutSceneCamera>();
        ASSERT_NE(shot, nullptr) << "the boarding scene carries its shot";
        GameObject* cam = FindByPath("World/Main Camera");
        ASSERT_NE(cam, nullptr);
        camera = cam->GetComponent<Camera>();
        ASSERT_NE(camera, nullptr);
    }
    const SceneStats& Frame() const { return game_->render()->lastFrame().scene; }
    const Component* Viewer() const { return Frame().viewer.Get(); }

    GameObject* cutScene = nullptr;
    CutSceneCamera* shot = nullptr;
    Camera* camera = nullptr;
};

TEST_F(CutSceneView, TheBoardingShotHoldsTheViewThenTheChaseCameraHasItAgain) {
    StartLevel2();
    ASSERT_EQ(Viewer(), camera) << "before the stop, the player's camera";

    // The bus reaches the stop: the mission switches its cut scene on.
    Run("trigger Levels/Level2/BusStop Levels/Level2/Vehicle\nframes 2\nexpect active Levels/Level2/CutScene true\n");
    EXPECT_EQ(Viewer(), shot);
    EXPECT_GT(glm::length(Frame().eye - camera->eyePosition()), 3.f) << "the shot's eye, not the chase camera's";
    const Vector3 early = Frame().eye;
    Run("seconds 1.5\n");
    EXPECT_EQ(Viewer(), shot);
    EXPECT_GT(glm::length(Frame().eye - early), 2.f) << "the eye swings round the bus";

    Run("seconds 2.5\n");
    EXPECT_EQ(Viewer(), camera) << "the view is handed back";
    EXPECT_LT(glm::length(Frame().eye - camera->eyePosition()), 1e-3f);
    EXPECT_EQ(camera->view, CameraView::Chase);
    // The scene's state is as the mission left it.
    Run("expect active Levels/Level2/CutScene true\nexpect active Levels/Level2/DropStop true\n");

    // Off and on again, it plays again.
    cutScene->SetActive(false);
    Run("frames 2\n");
    EXPECT_EQ(Viewer(), camera);
    cutScene->SetActive(true);
    Run("frames 2\n");
    EXPECT_EQ(Viewer(), shot);
}

TEST_F(CutSceneView, TheCameraKeyEndsTheShotEarly) {
    StartLevel2();
    Run("trigger Levels/Level2/BusStop Levels/Level2/Vehicle\nframes 10\n");
    ASSERT_EQ(Viewer(), shot);
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = SDL_SCANCODE_C;
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        game_->RunFrames(1);
    }
    EXPECT_EQ(Viewer(), camera);
    EXPECT_EQ(camera->view, CameraView::Chase) << "the key gave the view back and did not switch it";
    Run("expect active Levels/Level2/CutScene true\n");
}

// Whatever a mission switches on as its cut scene has a shot to show.
TEST_F(CutSceneView, EveryMissionsCutSceneCarriesAShot) {
    StartLevel2();
    std::vector<const Ref<GameObject>*> cutScenes;
    for (Pick* p : FindObjectsOfType<Pick>(true)) cutScenes.push_back(&p->CutScene);
    for (AttachTrailerController* a : FindObjectsOfType<AttachTrailerController>(true))
        cutScenes.push_back(&a->CutScene);
    ASSERT_FALSE(cutScenes.empty());
    for (const Ref<GameObject>* c : cutScenes) {
        const GameObject* go = c->Get();
        ASSERT_NE(go, nullptr);
        EXPECT_NE(go->GetComponent<CutSceneCamera>(), nullptr) << go->name;
    }
}

// Level 3: the tractor backs onto its box trailer. The hitching shot and then the chase view stay
// out of the trailer, behind and above it; let go, the chase view comes back to its plain spot.
TEST_F(CutSceneView, TheTrailerHitchShotAndTheChaseViewKeepOutOfTheTrailer) {
    StartGame("MainMenu", "unused.png");
    Run("prefs set-int LevelNo 2\nload GamePlay\nframes 1\npress Canvas/StartPanel/Start\nseconds 1\n"
        "axis Vertical -1\n"
        "wait field Levels/Level3/Vehicle AttachTrailerController configurableJoint \"Levels/Level3/Vehicle\" 10\n"
        "axis Vertical 0\nkey down Space\n");
    GameObject* vehicle = FindByPath("Levels/Level3/Vehicle");
    GameObject* trailer = FindByPath("Levels/Level3/Trailer");
    ASSERT_NE(vehicle, nullptr);
    ASSERT_NE(trailer, nullptr);
    camera = FindByPath("World/Main Camera")->GetComponent<Camera>();
    shot = FindByPath("Levels/Level3/CutScene")->GetComponent<CutSceneCamera>();
    const JointedBodies* joints = JointedBodies::Current();
    ASSERT_NE(joints, nullptr);
    BodyBounds box;
    ASSERT_TRUE(joints->BoundsOf(*trailer, box));
    // The eye in the trailer's own axes, about its origin.
    auto inTrailer = [&] {
        return glm::inverse(trailer->transform()->rotation()) * (Frame().eye - trailer->transform()->position());
    };
    auto inside = [&](Vector3 at) {
        return glm::all(glm::greaterThan(at, box.min)) && glm::all(glm::lessThan(at, box.max));
    };

    bool sawShot = false;
    for (int i = 0; i < 10; ++i) {
        Run("seconds 0.4\n");
        sawShot = sawShot || Viewer() == shot;
        EXPECT_FALSE(inside(inTrailer()))
            << "inside the trailer " << 0.4f * static_cast<float>(i + 1) << " s after the hitch";
    }
    EXPECT_TRUE(sawShot) << "the hitch played its shot";
    Run("seconds 1\n");
    ASSERT_EQ(Viewer(), camera);
    const Vector3 at = inTrailer();
    EXPECT_LT(at.z, box.min.z - 1.f) << "behind the trailer's rear";
    EXPECT_GT(at.y, box.max.y) << "above its roof";
    EXPECT_GT(camera->chaseSpot().distance, camera->chaseDistance + 5.f) << "pulled back by about a trailer";

    // Let go (key T): back to the plain spot.
    Run("key down T\nframes 1\nkey up T\nexpect field Levels/Level3/Vehicle AttachTrailerController configurableJoint "
        "null\n");
    Run("seconds 0.2\n");
    EXPECT_GT(camera->chaseSpot().distance, camera->chaseDistance + 3.f) << "eased, not dropped";
    Run("seconds 5\n");
    EXPECT_NEAR(camera->chaseSpot().distance, camera->chaseDistance, 0.01f);
    EXPECT_NEAR(camera->chaseSpot().height, camera->chaseHeight, 0.01f);
    Run("key up Space\n");
}

}  // namespace
