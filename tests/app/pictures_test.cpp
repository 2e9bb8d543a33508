#include <gtest/gtest.h>

#include "app/game.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/render/nine_slice.h"
#include "platform/ui/canvas_rect.h"
#include "platform/ui/image.h"

#include <unordered_map>

using namespace wt;

namespace {

std::unordered_map<std::string, SpriteBorder> ShippedBorders() {
    std::unordered_map<std::string, SpriteBorder> borders;
    const std::string e = LoadSpriteBorders(std::filesystem::path(WT_SOURCE_DIR) / "content/sprites/borders.json",
                                            "sprites/borders.json", borders);
    EXPECT_EQ(e, "");
    return borders;
}

}  // namespace

// A picture drawn much larger than its pixels looks blurred: every unsliced picture in the shipped
// scenes has at least about as many pixels as the rectangle it fills on the reference canvas.
TEST(ShippedPictures, NoUnslicedPictureIsStretchedBeyondItsPixels) {
    Log::SetStderrEnabled(false);
    Game game;
    Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
    const auto borders = ShippedBorders();
    constexpr float kMostStretch = 1.25f;
    for (const char* scene : {"scenes/main_menu.json", "scenes/game_play.json"}) {
        ASSERT_EQ(game.engine().scenes().LoadFileNow(Content::Root() / scene, "Pictures"), "") << scene;
        int checked = 0;
        for (Image* image : FindObjectsOfType<Image>(true)) {
            const Sprite* sprite = image->sprite.Get();
            if (!sprite || borders.count(sprite->path())) continue;
            const CanvasRect r = CanvasRectOf(*image->gameObject());
            ++checked;
            EXPECT_LE(r.size.x, kMostStretch * static_cast<float>(sprite->width()))
                << scene << ": " << image->gameObject()->Path() << " draws " << sprite->path() << " " << r.size.x
                << " wide";
            EXPECT_LE(r.size.y, kMostStretch * static_cast<float>(sprite->height()))
                << scene << ": " << image->gameObject()->Path() << " draws " << sprite->path() << " " << r.size.y
                << " tall";
        }
        EXPECT_GT(checked, 0) << scene << " has no pictures to check";
    }
}

// The rounded corners of a sliced frame lie inside its borders, and the borders leave a middle to stretch.
TEST(ShippedPictures, SliceBordersLeaveAMiddleInEveryFrame) {
    const auto borders = ShippedBorders();
    ASSERT_FALSE(borders.empty());
    for (const auto& [path, b] : borders) {
        const auto sprite = Sprite::Load(std::filesystem::path(WT_SOURCE_DIR) / "content" / path, path);
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_LT(b.left + b.right, static_cast<float>(sprite->width())) << path;
        EXPECT_LT(b.bottom + b.top, static_cast<float>(sprite->height())) << path;
        EXPECT_GT(std::min({b.left, b.right, b.bottom, b.top}), 0.f) << path;
    }
}
