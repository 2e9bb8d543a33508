// The canvas renderer's quads and draw calls, on a canvas of our own drawn
// with the off-screen game's GL context (every shipped canvas hidden).
#include "offscreen_game_test.h"

#include "platform/core/assets.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/gl_textures.h"
#include "platform/render/nine_slice.h"
#include "platform/render/ui_renderer.h"
#include "platform/render/ui_walk.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <array>
#include <vector>

using namespace wt;

namespace {

class UiDraw : public test::OffscreenGameTest {
protected:
    UiDraw() : OffscreenGameTest("wt-uidraw-") {}
    void SetUp() override {
        OffscreenGameTest::SetUp();
        StartGame("MainMenu", "unused.png");
        Engine* engine = Engine::Current();
        ASSERT_NE(engine, nullptr);
        for (Scene* s : {&engine->activeScene(), &engine->persistentScene()})
            for (const auto& root : s->roots()) root->SetActive(false);
        canvas = CreateGameObject("TestCanvas");
        canvas->AddComponent<Canvas>();
    }
    // Centred on its parent's centre, offset by `at`.
    GameObject* Element(const char* name, GameObject* parent, Vector2 at, Vector2 size, Vector2 pivot = Vector2(0.5f)) {
        GameObject* go = CreateGameObject(name, parent->transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->anchoredPosition = at;
        rt->sizeDelta = size;
        rt->pivot = pivot;
        return go;
    }
    Image* Picture(const char* name, Vector2 at, Vector2 size, const char* sprite = nullptr) {
        auto* image = Element(name, canvas, at, size)->AddComponent<Image>();
        if (sprite) image->sprite = {sprite, Assets::Load<Sprite>(sprite)};
        return image;
    }
    // The place WalkUi gives an element.
    static UiPlace PlaceOf(const GameObject* wanted) {
        UiPlace found;
        WalkUi([&](GameObject& go, const UiPlace& p) {
            if (&go == wanted) found = p;
            return true;
        });
        return found;
    }
    static UiStats Draw(UiRenderer& ui) { return ui.Draw(0, 0, 1280, 720, {}); }

    GameObject* canvas = nullptr;
};

void ExpectCorners(const std::array<Vector2, 4>& got, const std::array<Vector2, 4>& want, const char* what) {
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << what << ", corner " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << what << ", corner " << i;
    }
}

// A 200x100 board pivoted at its lower left corner, turned a quarter: it stands up from that corner.
// A square on it, turned a further quarter about its own centre, goes round with it: half a turn in all.
TEST_F(UiDraw, ARotatedImageIsDrawnTurnedAboutItsPivotWithItsParentsTurn) {
    GlTextures textures;
    UiRenderer ui(textures);
    ASSERT_EQ(ui.error(), "");
    GameObject* board = Element("Board", canvas, {0, 0}, {200, 100}, {0, 0});  // from (960, 540)
    board->AddComponent<Image>();
    board->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* tag = Element("Tag", board, {50, 0}, {20, 20});  // unturned, centred at (1110, 590)
    tag->AddComponent<Image>();
    tag->transform()->SetLocalEulerAngles({0, 0, 90});
    Draw(ui);
    ASSERT_EQ(ui.quads().quads(), 2);
    // Lower left, lower right, upper right, upper left of each unturned rectangle.
    ExpectCorners(ui.quads().Corners(0), {{{960, 540}, {960, 740}, {860, 740}, {860, 540}}}, "the board");
    ExpectCorners(ui.quads().Corners(1), {{{920, 700}, {900, 700}, {900, 680}, {920, 680}}}, "the tag");
}

// Every piece of a sliced picture turns with it: together they still cover exactly the turned rectangle.
TEST_F(UiDraw, ASlicedPictureTurnsAsOne) {
    GlTextures textures;
    UiRenderer ui(textures);
    Image* panel = Picture("Panel", {100, -50}, {400, 300}, "sprites/ui/panel.png");
    panel->transform()->SetLocalEulerAngles({0, 0, -30});
    Draw(ui);
    const UiPlace place = PlaceOf(panel->gameObject());
    const GlTexture& picture = textures.ForSprite("sprites/ui/panel.png");
    ASSERT_FALSE(picture.border.empty()) << "the panel is a sliced picture";
    const size_t pieces = NineSlice(place.drawn, picture.border, {float(picture.width), float(picture.height)}).size();
    ASSERT_EQ(ui.quads().quads(), static_cast<int>(pieces));
    const std::array<Vector2, 4> want = place.Corners();
    EXPECT_NEAR(want[0].y, want[1].y + 400 * 0.5f, 1e-2f) << "a clockwise turn lowers the right side";
    const auto first = ui.quads().Corners(0), last = ui.quads().Corners(pieces - 1);
    ExpectCorners({first[0], first[0], last[2], last[2]}, {want[0], want[0], want[2], want[2]}, "outer corners");
    const UiRect inside{place.drawn.min - Vector2(1e-2f), place.drawn.size + Vector2(2e-2f)};  // rounding aside
    for (size_t q = 0; q < pieces; ++q)
        for (Vector2 c : ui.quads().Corners(q))
            EXPECT_TRUE(inside.Contains(*place.Unturned(c))) << "piece " << q << " reaches outside the panel";
}

// Pictures that share a page draw in one call; one too large for a page has a texture of its own.
TEST_F(UiDraw, PicturesInOnePageDrawInOneBatch) {
    const char *kCoin = "sprites/ui/cash.png", *kConfetti = "sprites/ui/confetti.png",
               *kDash = "sprites/dashboards/dash_00.png";
    auto sizeOf = [](const char* path) {
        auto s = Assets::Load<Sprite>(path);
        return Vector2(static_cast<float>(s->width()), static_cast<float>(s->height()));
    };
    const Vector2 coinSize = sizeOf(kCoin), confettiSize = sizeOf(kConfetti), dashSize = sizeOf(kDash);
    // A page just wide enough for the coin and the confetti side by side, in whole cells with their gutters.
    auto cells = [](float px, int gutters) {
        const int c = AtlasPacker::kCell;
        return (static_cast<int>(px) + gutters * AtlasPacker::kGutter + c - 1) / c * c;
    };
    const int side =
        std::max({cells(coinSize.x, 1) + cells(confettiSize.x, 2), cells(coinSize.y, 1), cells(confettiSize.y, 2)});
    ASSERT_GT(std::max(dashSize.x, dashSize.y), static_cast<float>(side)) << "the dashboard must outgrow the page";

    GlTextures small(side);
    UiRenderer ui(small);
    Picture("Coin", {-300, 0}, coinSize, kCoin);
    Picture("Confetti", {-100, 0}, confettiSize, kConfetti);
    const GlTexture& coin = small.ForSprite(kCoin);
    const GlTexture& confetti = small.ForSprite(kConfetti);
    EXPECT_EQ(coin.id, confetti.id) << "one page";
    const bool apart = coin.uv1.x <= confetti.uv0.x || confetti.uv1.x <= coin.uv0.x || coin.uv1.y <= confetti.uv0.y ||
                       confetti.uv1.y <= coin.uv0.y;
    EXPECT_TRUE(apart) << "side by side in the page, not on top of each other";
    EXPECT_EQ(Draw(ui).batches, 1);

    Image* dashboard = Picture("Dash", {300, 0}, dashSize * 0.5f, kDash);
    const GlTexture& dash = small.ForSprite(kDash);
    EXPECT_NE(dash.id, coin.id);
    EXPECT_EQ(dash.uv0, Vector2(0.f));
    EXPECT_EQ(dash.uv1, Vector2(1.f));
    EXPECT_EQ(Draw(ui).batches, 2) << "the page's pictures, then the dashboard's own texture";

    // In full-size pages the font's glyphs and the plain rectangles share the page with the pictures.
    dashboard->gameObject()->SetActive(false);
    GlTextures full;
    UiRenderer all(full);
    // Loaded before the first frame loads the (hidden) menu's own pictures, which may fill other pages.
    full.ForSprite(kCoin);
    full.ForSprite(kConfetti);
    auto* label = Element("Label", canvas, {0, 300}, {400, 80})->AddComponent<Text>();
    label->text = "Cash 50";
    Element("Plain", canvas, {0, -300}, {100, 100})->AddComponent<Image>();
    const UiStats s = Draw(all);
    EXPECT_GT(s.quads, 10);
    EXPECT_EQ(s.batches, 1);
}

// A full-screen picture would leave most of a page empty beside it: it has a texture of its own.
TEST_F(UiDraw, AFullScreenPictureHasATextureOfItsOwn) {
    const char* kArt = "sprites/ui/loading_art.png";
    GlTextures textures;
    const GlTexture& coin = textures.ForSprite("sprites/ui/cash.png");
    const GlTexture& art = textures.ForSprite(kArt);
    ASSERT_GT(art.width * art.height * 4, GlTextures::kAtlasPage * GlTextures::kAtlasPage);
    EXPECT_NE(art.id, coin.id);
    EXPECT_EQ(art.uv0, Vector2(0.f));
    EXPECT_EQ(art.uv1, Vector2(1.f));
}

// A scene's pictures go into the atlas as it loads, shown or hidden, so that a panel opening later finds its
// picture there; one made later in the same scene loads when it is first drawn.

TEST_F(UiDraw, AScenesPicturesLoadWithItHiddenOnesToo) {
    const char *kShown = "sprites/ui/cash.png", *kHidden = "sprites/ui/panel.png", *kLater = "sprites/ui/confetti.png";
    Picture("Shown", {0, 0}, {100, 100}, kShown);
    Picture("Hidden", {0, 200}, {100, 100}, kHidden)->gameObject()->SetActive(false);
    GlTextures textures;
    UiRenderer ui(textures);
    EXPECT_EQ(textures.LoadedSprite(kShown), nullptr) << "nothing before the first frame";
    Draw(ui);
    EXPECT_NE(textures.LoadedSprite(kShown), nullptr);
    EXPECT_NE(textures.LoadedSprite(kHidden), nullptr) << "the hidden panel's picture";
    Image* later = Picture("Later", {0, -200}, {100, 100}, kLater);
    later->gameObject()->SetActive(false);
    Draw(ui);
    EXPECT_EQ(textures.LoadedSprite(kLater), nullptr) << "the scene is the same: no second load";
    later->gameObject()->SetActive(true);
    Draw(ui);
    EXPECT_NE(textures.LoadedSprite(kLater), nullptr);
}

// Every held control is drawn pressed (darker), not only the first one held.
TEST_F(UiDraw, EveryHeldControlIsDrawnPressed) {
    GlTextures textures;
    UiRenderer ui(textures);
    std::vector<Button*> buttons;
    for (float x : {-400.f, 0.f, 400.f}) {
        GameObject* go = Element("Button", canvas, {x, 0}, {200, 100});
        go->AddComponent<Image>();
        buttons.push_back(go->AddComponent<Button>());
    }
    Image* pedal = Picture("Pedal", {0, -300}, {100, 200});
    pedal->heldLook = true;
    ui.Draw(0, 0, 1280, 720, {buttons[0], buttons[2]});
    ASSERT_EQ(ui.quads().quads(), 4);
    auto red = [&](size_t quad) { return int(ui.quads().vertices()[quad * 6].r); };
    const int pressed = red(0);
    EXPECT_LT(pressed, 255) << "held by one finger: darker";
    EXPECT_EQ(red(1), 255) << "not held";
    EXPECT_EQ(red(2), pressed) << "held by another";
    EXPECT_EQ(red(3), pressed) << "held by the dashboard";
}

}  // namespace
