// Real frames of the shipped game, drawn off screen on the software
// renderer (SDL's offscreen video driver: no display needed).
#include "offscreen_game_test.h"

#include "app/game.h"
#include "app/script_driver.h"
#include "frontend/loading_hint.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/transform.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/picture_file.h"
#include "platform/render/render_settings.h"
#include "platform/render/render_system.h"
#include "platform/render/ui_walk.h"
#include "platform/system/application.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

using namespace wt;

namespace {

struct Region {
    int x0, y0, x1, y1;  // window pixels from the upper left
};

// Mean absolute difference per channel, 0..255, over a region.
double Difference(const Picture& a, const Picture& b, const Region& r) {
    double sum = 0;
    long n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const uint8_t *p = a.At(x, y), *q = b.At(x, y);
            for (int k = 0; k < 3; ++k) sum += std::abs(int(p[k]) - int(q[k]));
            n += 3;
        }
    return n ? sum / static_cast<double>(n) : 0;
}

size_t DistinctColours(const Picture& p, const Region& r) {
    std::set<uint32_t> seen;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const uint8_t* c = p.At(x, y);
            seen.insert(uint32_t(c[0]) << 16 | uint32_t(c[1]) << 8 | c[2]);
        }
    return seen.size();
}

class Screenshot : public test::OffscreenGameTest {
protected:
    Screenshot() : OffscreenGameTest("wt-shot-") {}
    void Start(const std::string& scene) {
        StartGame(scene, "shot.png");
        ASSERT_NE(game_->render(), nullptr);
    }
    void Run(const std::string& script) { OffscreenGameTest::Run(script, "shot.wts"); }
    // The menu's world with its canvas put away, for looks the buttons would cover.
    void StartBareMenu() {
        Start("MainMenu");
        Run("frames 5\n");
        GameObject* canvas = FindByPath("Canvas");
        ASSERT_NE(canvas, nullptr);
        canvas->SetActive(false);
    }
    // A component of the menu's world, or a test failure.
    template <class T>
    T* MenuPart(const char* path) {
        GameObject* go = FindByPath(path);
        T* part = go ? go->GetComponent<T>() : nullptr;
        EXPECT_NE(part, nullptr) << path;
        return part;
    }
    // The window pixels of a canvas element as drawn (the canvas fills a 16:9 window).
    Region Drawn(const std::string& name) {
        const RenderSystem& r = *game_->render();
        UiRect rect;
        bool found = false;
        WalkUi([&](GameObject& go, const UiPlace& p) {
            if (!found && go.name == name) rect = p.drawn, found = true;
            return true;
        });
        EXPECT_TRUE(found) << name;
        const float k = r.canvas().scale();
        const int h = r.drawableHeight();
        return {static_cast<int>(rect.min.x * k), h - static_cast<int>(rect.max().y * k),
                static_cast<int>(rect.max().x * k), h - static_cast<int>(rect.min.y * k)};
    }
};

TEST_F(Screenshot, TheMenuShowsItsTitleAndButtons) {
    Start("MainMenu");
    Run("frames 30\n");
    const Picture p = game_->render()->ReadFrame();
    ASSERT_EQ(p.width, 1280);
    ASSERT_EQ(p.height, 720);
    const Region whole{0, 0, p.width, p.height};
    EXPECT_GT(DistinctColours(p, whole), 200u) << "a blank or flat frame";
    // The caption of the play button is white text on the orange button.
    const Region play = Drawn("Play");
    size_t white = 0, orange = 0;
    for (int y = play.y0; y < play.y1; ++y)
        for (int x = play.x0; x < play.x1; ++x) {
            const uint8_t* c = p.At(x, y);
            if (c[0] > 235 && c[1] > 235 && c[2] > 235) ++white;
            if (c[0] > 200 && c[1] > 130 && c[1] < 190 && c[2] < 60) ++orange;
        }
    const size_t area = static_cast<size_t>((play.x1 - play.x0) * (play.y1 - play.y0));
    EXPECT_GT(orange, area / 2) << "the button's face";
    EXPECT_GT(white, area / 50) << "the caption";

    // Written as a PNG, it reads back the same.
    const auto file = dir_ / "menu.png";
    ASSERT_EQ(game_->WriteScreenshot(file), "");
    const Picture back = ReadPng(file);
    ASSERT_EQ(back.width, p.width);
    EXPECT_EQ(back.rgba, p.rgba);
}

TEST_F(Screenshot, ThePausePanelShowsOverTheLevel) {
    Start("GamePlay");
    Run("frames 30\npress Canvas/StartPanel/Start\nframes 30\n");
    const Picture playing = game_->render()->ReadFrame();
    Run("press Canvas/GameCanvas/HUD/Pause\nframes 2\n");
    const Picture paused = game_->render()->ReadFrame();
    const Region whole{0, 0, playing.width, playing.height};
    EXPECT_GT(DistinctColours(playing, whole), 100u) << "the level should show its world, not a flat colour";
    const Region panel = Drawn("PausePanel");
    EXPECT_GT(Difference(playing, paused, panel), 20.0) << "the pause panel covers its rectangle";
    // Paused, the clock stands still: another frame looks the same.
    Run("frames 3\n");
    EXPECT_LT(Difference(paused, game_->render()->ReadFrame(), whole), 0.5);
}

// The loading screen over a level on its way back to the menu: the town picture, the bar at the loader's
// value as it climbs, and a tip line.
TEST_F(Screenshot, TheLoadingScreenShowsTheTownTheBarAtItsProgressAndATip) {
    Start("GamePlay");
    Run("frames 10\npress Canvas/StartPanel/Menu\nframes 6\n");
    GameObject* bar = nullptr;
    GameObject* hint = nullptr;
    WalkUi([&](GameObject& go, const UiPlace&) {
        if (go.name == "Bar") bar = &go;
        if (go.name == "Hint") hint = &go;
        return true;
    });
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(hint, nullptr);
    const Slider& slider = *bar->GetComponent<Slider>();
    const Region track = Drawn("Bar");
    const float k = game_->render()->canvas().scale();
    const int inset = static_cast<int>(std::min((track.y1 - track.y0) / k * 0.25f, 8.f) * k + 0.5f);
    // The share of the bar's length lit in the fill colour, read along a row in the fill's lower half.
    auto LitShare = [&](const Picture& p) {
        const int y = track.y0 + (track.y1 - track.y0) * 3 / 4;
        int lit = 0;
        for (int x = track.x0 + inset; x < track.x1 - inset; ++x) {
            const uint8_t* c = p.At(x, y);
            if (c[0] > 220 && c[1] > 160 && c[1] < 225 && c[2] < 100) ++lit;
        }
        return static_cast<double>(lit) / (track.x1 - track.x0 - 2 * inset);
    };
    const Picture early = game_->render()->ReadFrame();
    const float earlyValue = slider.value();
    Run("seconds 0.5\n");
    const Picture later = game_->render()->ReadFrame();
    const float laterValue = slider.value();
    ASSERT_LT(earlyValue, laterValue) << "the loader moves the bar";
    ASSERT_LT(laterValue, 0.9f) << "still loading";
    EXPECT_NEAR(LitShare(early), earlyValue, 0.03);
    EXPECT_NEAR(LitShare(later), laterValue, 0.03);

    // Away from the texts and the bar, the window shows the picture as the asset scripts drew it.
    const Picture art = ReadPng(std::filesystem::path(WT_SOURCE_DIR) / "content/sprites/ui/loading_art.png");
    ASSERT_GT(art.width, 0);
    double sum = 0;
    long n = 0;
    for (int y = later.height / 4; y < later.height * 3 / 5; y += 3)
        for (int x = 0; x < later.width / 3; x += 3) {
            const uint8_t* w = later.At(x, y);
            const uint8_t* a = art.At(x * art.width / later.width, y * art.height / later.height);
            for (int c = 0; c < 3; ++c) sum += std::abs(int(w[c]) - int(a[c]));
            n += 3;
        }
    EXPECT_LT(sum / static_cast<double>(n), 12.0) << "the town picture fills the screen";

    // The tip line is one of the tips, drawn in white over the dark road.
    const std::string& shown = hint->GetComponent<Text>()->text;
    bool known = false;
    for (std::string_view tip : LoadingHint::Tips()) known = known || tip == shown;
    EXPECT_TRUE(known) << shown;
    const Region line = Drawn("Hint");
    size_t white = 0;
    for (int y = line.y0; y < line.y1; ++y)
        for (int x = line.x0; x < line.x1; ++x) {
            const uint8_t* c = later.At(x, y);
            if (c[0] > 230 && c[1] > 230 && c[2] > 230) ++white;
        }
    EXPECT_GT(white, static_cast<size_t>((line.x1 - line.x0) * (line.y1 - line.y0)) / 100) << "the tip is drawn";
}

TEST_F(Screenshot, ALevelShowsTheVehicleAndTheGroundUnderTheSky) {
    Start("GamePlay");
    Run("frames 30\npress Canvas/StartPanel/Start\nframes 60\n");
    const Picture p = game_->render()->ReadFrame();
    // Top rows are sky (blue above all), below the horizon the grey ground, as seen from behind the vehicle.
    const uint8_t* sky = p.At(p.width / 2, 5);
    const uint8_t* ground = p.At(p.width / 10, p.height / 2);
    EXPECT_GT(sky[2], sky[0] + 40) << "sky";
    EXPECT_LT(std::abs(int(ground[0]) - int(ground[2])), 40) << "ground";
    EXPECT_GT(game_->render()->lastFrame().scene.drawCalls, 3);
    EXPECT_GT(game_->render()->lastFrame().scene.triangles, 100);
    EXPECT_GT(game_->render()->lastFrame().ui.quads, 50) << "the HUD and the dashboard";
}

// Level 10 starts on the avenue: the town's roads are drawn under the pickup, dark asphalt
// beside it with the white paint of the lane lines ahead.
TEST_F(Screenshot, TheRoadsAreDrawnUnderTheVehicle) {
    Start("GamePlay");
    Run("prefs set-int LevelNo 9\nload GamePlay\nframes 30\npress Canvas/StartPanel/Start\nframes 30\n");
    const Picture p = game_->render()->ReadFrame();
    const auto mean = [&](const Region& r) {
        double sum = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) sum += p.At(x, y)[1];
        return sum / double((r.x1 - r.x0) * (r.y1 - r.y0));
    };
    const double asphalt = mean({805, 400, 850, 440}), ground = mean({300, 300, 360, 360});
    EXPECT_LT(asphalt, ground - 40) << "asphalt beside the pickup, darker than the ground off the road";
    size_t paint = 0;
    for (int y = 250; y < 320; ++y)
        for (int x = 600; x < 680; ++x) {
            const uint8_t* c = p.At(x, y);
            paint += c[0] > 200 && c[1] > 200 && c[2] > 200 ? 1 : 0;
        }
    EXPECT_GT(paint, 20u) << "the dashed centre line ahead";
}

// The town round the streets: with World/Town on, level 10's view shows buildings (their windows'
// glass, their walls) where there was open ground, drawn in a few calls per cell in view.
TEST_F(Screenshot, TheTownShowsBuildingsAlongTheStreets) {
    Start("GamePlay");
    Run("prefs set-int LevelNo 9\nload GamePlay\nframes 30\npress Canvas/StartPanel/Start\nframes 30\n");
    const Region world{345, 90, 940, 330};  // between the objectives and the minimap, above the dashboard
    const auto glass = [&](const Picture& p) {
        size_t n = 0;
        for (int y = world.y0; y < world.y1; ++y)
            for (int x = world.x0; x < world.x1; ++x) {
                const uint8_t* c = p.At(x, y);
                n += c[2] > c[0] + 25 && c[2] < 205 && c[0] < 150 ? 1 : 0;
            }
        return n;
    };
    GameObject* town = FindByPath("World/Town");
    ASSERT_NE(town, nullptr);
    ASSERT_TRUE(town->activeSelf()) << "the levels play in the town";
    town->SetActive(false);
    Run("frames 2\n");
    const Picture bare = game_->render()->ReadFrame();
    const int bareCalls = game_->render()->lastFrame().scene.drawCalls;
    town->SetActive(true);
    Run("frames 2\n");
    const Picture built = game_->render()->ReadFrame();
    const size_t area = static_cast<size_t>((world.x1 - world.x0) * (world.y1 - world.y0));
    EXPECT_GT(glass(built), glass(bare) + area / 200) << "windows in the view";
    EXPECT_GT(Difference(bare, built, world), 4.0) << "buildings where there was open ground";
    const auto& scene = game_->render()->lastFrame().scene;
    EXPECT_LT(scene.drawCalls - bareCalls, 120) << "the town draws as a few meshes per cell in view";
    std::printf("town view: %d draw calls (%d without the town), %ld triangles\n", scene.drawCalls, bareCalls,
                scene.triangles);
    // Far cells leave out their windows and paint: drawn to the far plane, the same view takes more calls.
    const int calls = scene.drawCalls;
    const long triangles = scene.triangles;
    for (GameObject* parent : {town, FindByPath("World/Roads")})
        for (size_t i = 0; i < parent->transform()->childCount(); ++i)
            if (auto* r = parent->transform()->GetChild(i)->gameObject()->GetComponent<MeshRenderer>())
                r->drawDistance = 0;
    Run("frames 1\n");
    EXPECT_GT(game_->render()->lastFrame().scene.drawCalls, calls + 5);
    EXPECT_GT(game_->render()->lastFrame().scene.triangles, triangles);
}

// The menu's world with its canvas put away: looking straight up shows the zenith colour, looking level
// the ground fogged all the way into the horizon colour with the sky just above it the same, higher up
// the sky between the two, and looking into the light the sun's disc brighter than the sky round it.
TEST_F(Screenshot, TheSkyFadesToTheHorizonTheFogMatchesWithTheSunWhereTheLightComesFrom) {
    ASSERT_NO_FATAL_FAILURE(StartBareMenu());
    GameObject* cam = FindByPath("cam");
    GameObject* sun = FindByPath("MenuWorld/Sun");
    auto* rs = MenuPart<RenderSettings>("MenuWorld");
    ASSERT_TRUE(cam && sun && rs);
    rs->skyColor = {0.1f, 0.2f, 0.8f, 1};
    rs->horizonColor = {0.8f, 0.6f, 0.3f, 1};
    rs->fogStart = 0;
    rs->fogEnd = 0.5f;  // all the ground is drawn in fog colour
    const auto shot = [&](const Quaternion& look) {
        cam->transform()->SetRotation(look);
        Run("frames 3\n");
        return game_->render()->ReadFrame();
    };
    const auto near = [](const uint8_t* c, const Color& want, int tolerance) {
        for (int k = 0; k < 3; ++k)
            if (std::abs(int(c[k]) - int(std::lround((&want.r)[k] * 255))) > tolerance) return false;
        return true;
    };
    const Picture up = shot(QuaternionFromEuler({-89.f, 0, 0}));
    EXPECT_TRUE(near(up.At(up.width / 2, up.height / 2), rs->skyColor, 4)) << "the zenith overhead";
    const Picture level = shot(IdentityRotation());
    const int mid = level.height / 2;
    EXPECT_TRUE(near(level.At(level.width / 2, mid + 20), rs->horizonColor, 3)) << "fogged ground";
    EXPECT_TRUE(near(level.At(level.width / 2, mid - 2), rs->horizonColor, 12)) << "the sky at the horizon";
    const uint8_t* high = level.At(level.width / 2, 2);
    // Zenith 26, 51, 204 and horizon 204, 153, 77: 25 degrees up lies well between them.
    EXPECT_GT(high[0], 26 + 20) << "between zenith and horizon";
    EXPECT_LT(high[0], 204 - 40) << "between zenith and horizon";
    EXPECT_GT(high[2], 77 + 40) << "between zenith and horizon";
    EXPECT_LT(high[2], 204 - 20) << "between zenith and horizon";
    const Picture sunward = shot(sun->transform()->rotation() * glm::angleAxis(glm::pi<float>(), Vector3(0, 1, 0)));
    const uint8_t* disc = sunward.At(sunward.width / 2, sunward.height / 2);
    const uint8_t* beside = sunward.At(sunward.width / 2 + sunward.width / 5, sunward.height / 2);
    EXPECT_GT(int(disc[0]) + disc[1] + disc[2], int(beside[0]) + beside[1] + beside[2] + 60) << "the sun's disc";
    EXPECT_GT(disc[2], 200) << "the disc is the sun's near-white, not the sky's colour";
}

// With the sun put out and the fog off, only the sky's and the ground's light is left: the menu's floor,
// facing up, takes the sky's red; the depot's wall, facing sideways, half of it and half the ground's green.
TEST_F(Screenshot, ShadowsFillWithLightFromTheSkyAboveAndTheGroundBelow) {
    ASSERT_NO_FATAL_FAILURE(StartBareMenu());
    auto* rs = MenuPart<RenderSettings>("MenuWorld");
    auto* light = MenuPart<Light>("MenuWorld/Sun");
    ASSERT_TRUE(rs && light);
    light->intensity = 0;
    rs->fog = false;
    rs->ambientColor = {1.f, 0.1f, 0.1f, 1};
    rs->groundColor = {0.1f, 1.f, 0.1f, 1};
    Run("frames 2\n");
    const Picture p = game_->render()->ReadFrame();
    const uint8_t* floor = p.At(p.width * 8 / 100, p.height * 67 / 100);
    const uint8_t* wall = p.At(p.width * 25 / 100, p.height * 25 / 100);
    EXPECT_GT(int(floor[0]), 2 * int(floor[1]) + 10) << "the floor takes the sky's light";
    EXPECT_GT(int(wall[1]) * 2, int(wall[0])) << "the wall takes the ground's light as well";
    EXPECT_GT(int(wall[1]), 2 * int(wall[2])) << "and no blue";
}

// A sun far too bright for the screen: the filmic curve rolls the floor's light off below white and keeps
// its green, where summing straight to the screen would clip it to white.
TEST_F(Screenshot, ABlindingSunRollsOffInsteadOfClippingToWhite) {
    ASSERT_NO_FATAL_FAILURE(StartBareMenu());
    auto* light = MenuPart<Light>("MenuWorld/Sun");
    ASSERT_NE(light, nullptr);
    light->intensity = 6;
    Run("frames 2\n");
    const Picture p = game_->render()->ReadFrame();
    const uint8_t* floor = p.At(p.width * 8 / 100, p.height * 67 / 100);
    for (int k = 0; k < 3; ++k) EXPECT_LT(floor[k], 250) << "not clipped, channel " << k;
    EXPECT_GT(int(floor[1]), int(floor[2]) + 8) << "still green";
    EXPECT_GT(floor[1], 180) << "and bright";
}

}  // namespace
