#include <gtest/gtest.h>

#include "app/game.h"

#include "frontend/loading_hint.h"
#include "level/game_design.h"
#include "level/obstacles.h"
#include "platform/core/content.h"
#include "platform/core/needed_refs.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "platform/vehicle/vehicle_dashboard.h"

using namespace wt;

class ShippedContent : public ::testing::Test {
protected:
    ShippedContent() {
        Log::SetStderrEnabled(false);
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    }
    // The game's scene list, as it ships.
    const std::vector<SceneInfo>& SceneList() {
        SceneManager& scenes = game.engine().scenes();
        EXPECT_TRUE(scenes.LoadList(Content::Root() / "scenes.json"));
        return scenes.list();
    }
    // The gameplay scene, loaded as the game loads it: its level controller.
    GameDesign* LoadGamePlay() {
        EXPECT_EQ(game.engine().scenes().LoadFileNow(Content::Root() / "scenes/game_play.json", "GamePlay"), "");
        return FindObjectOfType<GameDesign>(true);
    }

    Game game;
};

// Every scene the game ships loads: all its types, fields, paths and assets resolve.
TEST_F(ShippedContent, EverySceneInTheListLoads) {
    const std::vector<SceneInfo>& list = SceneList();
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list[0].name, "Boot");
    for (const SceneInfo& s : list) {
        SceneBuild b = SceneLoader::LoadFile(Content::Root() / s.file);
        EXPECT_TRUE(b.ok()) << s.name << ":\n" << b.ErrorText();
    }
}

// Each loading screen: the town picture over the whole screen under everything on it, its tip line, and the
// bar where a loader drives one.
TEST_F(ShippedContent, EveryLoadingScreenShowsTheTownPictureUnderItsBarAndATipLine) {
    struct Screen {
        const char* file;
        const char* name;
        const char* screen;
        const char* bar;  // none where no component drives one
    };
    const Screen screens[] = {
        {"scenes/boot.json", "Boot", "LoadingCanvas/LoadingScreen", "LoadingCanvas/LoadingScreen/LoadingBar"},
        {"scenes/main_menu.json", "MainMenu", "Canvas/Loading", nullptr},
        {"scenes/game_play.json", "GamePlay", "Canvas/Loading", "Canvas/Loading/Bar"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(game.engine().scenes().LoadFileNow(Content::Root() / s.file, s.name), "");
        GameObject* screen = FindByPath(s.screen);
        ASSERT_NE(screen, nullptr);
        // The screen's own image, or that of its first child, drawn before the rest.
        const Image* art = screen->GetComponent<Image>();
        const RectTransform* artRect = screen->GetComponent<RectTransform>();
        if (!art || !art->sprite.Get()) {
            ASSERT_GT(screen->transform()->childCount(), 0u);
            GameObject* first = screen->transform()->GetChild(0)->gameObject();
            art = first->GetComponent<Image>();
            artRect = first->GetComponent<RectTransform>();
        }
        ASSERT_NE(art, nullptr);
        ASSERT_NE(art->sprite.Get(), nullptr);
        EXPECT_EQ(art->sprite.Get()->path(), "sprites/ui/loading_art.png");
        EXPECT_EQ(art->color.a, 1.f) << "the picture hides what is behind the screen";
        ASSERT_NE(artRect, nullptr);
        EXPECT_EQ(artRect->sizeDelta, Vector2(1920, 1080));

        GameObject* hint = FindByPath((std::string(s.screen) + "/Hint").c_str());
        ASSERT_NE(hint, nullptr);
        const LoadingHint* tip = hint->GetComponent<LoadingHint>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->hintText.Get(), hint->GetComponent<Text>());
        if (s.bar) {
            GameObject* bar = FindByPath(s.bar);
            ASSERT_NE(bar, nullptr);
            ASSERT_NE(bar->GetComponent<Slider>(), nullptr);
            EXPECT_FALSE(bar->GetComponent<Slider>()->interactable) << "a progress bar, not a control";
        }
        // Shown, the screen's tip line is filled in.
        screen->SetActive(false);
        screen->SetActive(true);
        EXPECT_FALSE(hint->GetComponent<Text>()->text.empty());
    }
}

namespace {

// Everything under `root` with that tag.
int CountTagged(GameObject& root, const std::string& tag) {
    // Counts root itself as well as its descendants. Active state is not looked at, which matters
    // because the levels searched here are expected to start hidden.
    int n = root.tag == tag ? 1 : 0;
    for (size_t i = 0; i < root.transform()->childCount(); ++i)
        n += CountTagged(*root.transform()->GetChild(i)->gameObject(), tag);
    return n;
}

}  // namespace

// What the level controller and the outcome component rely on in the gameplay scene.
TEST_F(ShippedContent, GamePlayGivesTheLevelControllerWhatItNeeds) {
    auto* gd = LoadGamePlay();
    ASSERT_NE(gd, nullptr);
    ASSERT_GE(gd->LevelsToEnable.size(), 36u);
    ASSERT_GE(gd->CarsToEnable.size(), 36u);
    EXPECT_GE(gd->ObjEnableDisable.size(), 3u);
    EXPECT_EQ(gd->ContAndrewardVideoButton.size(), 3u);
    EXPECT_EQ(gd->lives.size(), 2u);
    // Eight store items each, plus the stock picture at 0; a dashboard for every reward number.
    for (auto* list : {&gd->SteeringSprites, &gd->DashItemSprites, &gd->StickerSprites, &gd->ShifterSprites})
        EXPECT_EQ(list->size(), 9u);
    EXPECT_GE(gd->DashBoardSprites.size(), 8u);
    for (auto* line : {&gd->TextObjectives1, &gd->TextObjectives2, &gd->TextObjectives3, &gd->TextObjectives4})
        EXPECT_GE(line->size(), 36u);
    ASSERT_NE(gd->Tuts.Get(), nullptr);
    EXPECT_GE(gd->Tuts->transform()->childCount(), 3u);
    ASSERT_NE(gd->GameFailPanel.Get(), nullptr);
    EXPECT_GE(gd->GameFailPanel->transform()->childCount(), 2u);
    // Every reference the controller's commands touch is set (Player is found at level start).
    const TypeDesc* d = DescOf(*gd);
    for (const FieldInfo* f : d->AllFields()) {
        if (!f->targets || f->name == "Player") continue;
        for (Object* target : f->targets(*gd)) EXPECT_NE(target, nullptr) << "GameDesign." << f->name;
    }
    for (size_t i = 0; i < 36; ++i) {
        GameObject* level = gd->LevelsToEnable[i].Get();
        GameObject* car = gd->CarsToEnable[i].Get();
        ASSERT_TRUE(level && car) << i;
        EXPECT_FALSE(level->activeSelf()) << "level " << i << " starts hidden";
        EXPECT_GE(CountTagged(*level, "finish"), 1) << "level " << i << " has no goal";
        EXPECT_EQ(car->tag, "Player") << i;
        auto* outcome = car->GetComponent<Obstacles>();
        ASSERT_NE(outcome, nullptr) << i;
        EXPECT_EQ(outcome->Scripts.Get(), gd->gameObject()) << i;
    }
}

// The on-screen driving controls are there and wired: steering on the left, pedals on the right.
TEST_F(ShippedContent, GamePlayHasTheDrivingControls) {
    ASSERT_NE(LoadGamePlay(), nullptr);
    auto* dash = FindObjectOfType<VehicleDashboard>(true);
    ASSERT_NE(dash, nullptr);
    for (RectTransform* r : {dash->steerLeft.Get(), dash->steerRight.Get()}) {
        ASSERT_NE(r, nullptr);
        EXPECT_LT(r->anchoredPosition.x, 0.f) << r->gameObject()->name;
    }
    for (RectTransform* r : {dash->gasPedal.Get(), dash->brakePedal.Get()}) {
        ASSERT_NE(r, nullptr);
        EXPECT_GT(r->anchoredPosition.x, 0.f) << r->gameObject()->name;
    }
    EXPECT_NE(dash->gearScrollbar.Get(), nullptr);
}

// Every reference a component needs is set in every shipped scene, inactive levels included.
TEST_F(ShippedContent, EveryNeededReferenceIsSet) {
    for (const SceneInfo& s : SceneList()) {
        SceneBuild b = SceneLoader::LoadFile(Content::Root() / s.file);
        ASSERT_TRUE(b.ok()) << s.name << ":\n" << b.ErrorText();
        std::vector<std::string> empty;
        for (const auto& root : b.roots)
            for (std::string& line : EmptyNeededReferences(*root)) empty.push_back(std::move(line));
        std::string listed;
        for (const std::string& line : empty) listed += "\n  " + line;
        EXPECT_TRUE(empty.empty()) << s.file << ":" << listed;
    }
}

namespace {

// The object itself or one of its parents is a level's vehicle.
bool IsPartOfAVehicle(const GameObject& go, const GameDesign& gd) {
    for (const Transform* t = go.transform(); t; t = t->parent())
        for (const Ref<GameObject>& car : gd.CarsToEnable)
            if (car.Get() == t->gameObject()) return true;
    return false;
}

}  // namespace

// The truck swap after a hitch changes the scenery, never a part of the vehicle the player drives.
TEST_F(ShippedContent, TheTruckSwapLeavesEveryPlayersVehicleWhole) {
    auto* gd = LoadGamePlay();
    ASSERT_NE(gd, nullptr);
    for (auto [field, ref] : {std::pair{"FirstTruck", &gd->FirstTruck}, std::pair{"SecondTruck", &gd->SecondTruck},
                              std::pair{"OilTenker", &gd->OilTenker}}) {
        GameObject* swapped = ref->Get();
        ASSERT_NE(swapped, nullptr) << field;
        EXPECT_FALSE(IsPartOfAVehicle(*swapped, *gd)) << "GameDesign." << field << " is " << swapped->Path();
    }
}
