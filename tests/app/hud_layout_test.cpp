#include <gtest/gtest.h>

#include "app/game.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/ui_walk.h"
#include "platform/ui/selectable.h"
#include "platform/vehicle/vehicle_dashboard.h"

#include <map>

using namespace wt;

namespace {

// The level's screen as a player meets it mid-level: the start panel gone, the HUD up, and the store
// and garage buttons that later levels show switched on too.
class ShippedHud : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        ASSERT_EQ(game_.engine().scenes().LoadFileNow(Content::Root() / "scenes/game_play.json", "GamePlay"), "");
        Show("Canvas/GameCanvas", true);
        Show("Canvas/StartPanel", false);
        Show("Canvas/GameCanvas/HUD/StoreButton", true);
        Show("Canvas/GameCanvas/HUD/GarageButton", true);
    }

    static void Show(const char* path, bool on) {
        GameObject* go = FindByPath(path);
        ASSERT_NE(go, nullptr) << path;
        go->SetActive(on);
    }

    static std::map<const GameObject*, UiRect> DrawnRects() {
        std::map<const GameObject*, UiRect> out;
        WalkUi([&](GameObject& go, const UiPlace& p) {
            out[&go] = p.drawn;
            return true;
        });
        return out;
    }

    // Every control a thumb can reach under root: its buttons and the lever, and the pedals and
    // steering buttons the dashboard reads the pointer on.
    static std::vector<const GameObject*> Controls(const GameObject& root) {
        std::vector<const GameObject*> out;
        std::function<void(const GameObject&)> walk = [&](const GameObject& go) {
            if (!go.activeInHierarchy()) return;
            if (go.GetComponent<Selectable>()) out.push_back(&go);
            for (size_t i = 0; i < go.transform()->childCount(); ++i) walk(*go.transform()->GetChild(i)->gameObject());
        };
        walk(root);
        return out;
    }

    static bool Overlap(const UiRect& a, const UiRect& b) {
        return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
    }

    std::vector<const GameObject*> HudControls() const {
        auto out = Controls(*FindByPath("Canvas/GameCanvas/HUD"));
        for (const GameObject* go : Controls(*FindByPath("Canvas/GameCanvas/Controls"))) out.push_back(go);
        const VehicleDashboard* dash = FindObjectOfType<VehicleDashboard>(true);
        EXPECT_NE(dash, nullptr);
        if (dash)
            for (const RectTransform* r :
                 {dash->gasPedal.Get(), dash->brakePedal.Get(), dash->steerLeft.Get(), dash->steerRight.Get()})
                if (r) out.push_back(r->gameObject());
        return out;
    }

    Game game_;
};

}  // namespace

// Two controls drawn over each other take each other's taps; and a control under a picture takes none.
TEST_F(ShippedHud, NoTwoControlsShareAPlaceAndEachTakesATapAtItsCentre) {
    const auto rects = DrawnRects();
    const auto controls = HudControls();
    ASSERT_GE(controls.size(), 15u) << "the HUD's buttons, the gear letters and lever, the pedals";
    for (size_t i = 0; i < controls.size(); ++i) {
        ASSERT_TRUE(rects.count(controls[i])) << controls[i]->Path() << " is not drawn";
        for (size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(rects.at(controls[i]), rects.at(controls[j])))
                << controls[i]->Path() << " overlaps " << controls[j]->Path();
        if (const Selectable* s = controls[i]->GetComponent<Selectable>()) {
            EXPECT_EQ(UiPointer::ControlAt(rects.at(controls[i]).centre()), s) << controls[i]->Path() << " is covered";
        }
    }
}

// The gear letters on the gate and the lever's slot: each letter picks its gear button, the slot the lever.
TEST_F(ShippedHud, TheGearLettersAndTheLeverLieOnTheGate) {
    const auto rects = DrawnRects();
    const GameObject* gate = FindByPath("Canvas/GameCanvas/HUD/GearGate");
    ASSERT_NE(gate, nullptr);
    const UiRect plate = rects.at(gate);
    auto inside = [&](const UiRect& r) {
        return r.min.x >= plate.min.x && r.min.y >= plate.min.y && r.max().x <= plate.max().x &&
               r.max().y <= plate.max().y;
    };
    float lastY = 1e9f;
    for (const char* gear : {"Drive", "Neutral", "Reverse"}) {  // top to bottom, as the lever reads
        const GameObject* letter = FindByPath(std::string("Canvas/GameCanvas/HUD/GearShift/") + gear);
        ASSERT_NE(letter, nullptr) << gear;
        EXPECT_TRUE(inside(rects.at(letter))) << gear;
        EXPECT_LT(rects.at(letter).centre().y, lastY) << gear;
        lastY = rects.at(letter).centre().y;
    }
    const GameObject* lever = FindByPath("Canvas/GameCanvas/Controls/GearScrollbar");
    ASSERT_NE(lever, nullptr);
    EXPECT_TRUE(inside(rects.at(lever)));
}

// The quit dialog leaves the HUD showing: none of its buttons may lie over a HUD control.
TEST_F(ShippedHud, TheQuitDialogsButtonsAreClearOfTheHud) {
    Show("Canvas/GameCanvas/ExitPanel", true);
    const auto rects = DrawnRects();
    const auto hud = HudControls();
    const auto dialog = Controls(*FindByPath("Canvas/GameCanvas/ExitPanel"));
    ASSERT_EQ(dialog.size(), 3u) << "yes, no and the close button";
    for (const GameObject* b : dialog) {
        EXPECT_EQ(UiPointer::ControlAt(rects.at(b).centre()), b->GetComponent<Selectable>()) << b->Path();
        for (const GameObject* h : hud)
            EXPECT_FALSE(Overlap(rects.at(b), rects.at(h))) << b->Path() << " lies over " << h->Path();
    }
}
