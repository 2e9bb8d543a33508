/*
 * Checks how SDL key positions, controller axes and controller buttons turn into the game's own
 * keys and axis values. Raw stick and trigger numbers first pass through PadAxesFrom, and
 * PadHorizontal and PadVertical then reduce the result to one value per axis, or to nothing when
 * the pad is at rest. The functions are called with plain numbers, so no controller is needed.
 */
#include <gtest/gtest.h>

#include "platform/render/gamepad_mapping.h"
#include "platform/render/sdl_keys.h"

#include <SDL_keyboard.h>

using namespace wt;

namespace {

TEST(SdlKeys, TheGamesKeysComeFromTheirPhysicalPlaces) {
    const std::pair<SDL_Scancode, Key> cases[] = {
        {SDL_SCANCODE_A, Key::A},
        {SDL_SCANCODE_Z, Key::Z},
        {SDL_SCANCODE_1, Key::Alpha1},
        {SDL_SCANCODE_9, Key::Alpha9},
        {SDL_SCANCODE_0, Key::Alpha0},
        {SDL_SCANCODE_F1, Key::F1},
        {SDL_SCANCODE_F12, Key::F12},
        {SDL_SCANCODE_ESCAPE, Key::Escape},
        {SDL_SCANCODE_RETURN, Key::Return},
        {SDL_SCANCODE_KP_ENTER, Key::Return},
        {SDL_SCANCODE_UP, Key::UpArrow},
        {SDL_SCANCODE_LEFT, Key::LeftArrow},
        {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    };
    for (const auto& [code, key] : cases) {
        const auto got = KeyFromScancode(code);
        ASSERT_TRUE(got.has_value()) << SDL_GetScancodeName(code);
        // Compared by name so that a failure prints readable keys.
        EXPECT_EQ(KeyName(*got), KeyName(key)) << SDL_GetScancodeName(code);
    }
    // A key the game has no use for gives an empty result, not some default key.
    EXPECT_FALSE(KeyFromScancode(SDL_SCANCODE_CAPSLOCK).has_value());
}

TEST(Gamepad, SticksAndTriggersPastTheirDeadZones) {
    struct Case {
        int x, lt, rt;
        float steer, throttle, brake;
    };
    // The stick's range is lopsided, -32768 to 32767, yet both ends have to read as full lock.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {3000, 1000, 1000, 0, 0, 0},   // resting noise reads nothing
        {32767, 0, 32767, 1, 1, 0},    // full right, full throttle
        {-32768, 32767, 0, -1, 0, 1},  // full left, full brake
    };
    for (const Case& c : cases) {
        const PadAxes a = PadAxesFrom(c.x, c.lt, c.rt);
        EXPECT_NEAR(a.steer, c.steer, 1e-3f) << c.x;
        EXPECT_NEAR(a.throttle, c.throttle, 1e-3f) << c.rt;
        EXPECT_NEAR(a.brake, c.brake, 1e-3f) << c.lt;
    }
    // Past the dead zone the stick's travel is stretched over the whole range: half way reads under a half,
    // equal steps of the stick read as equal steps, and left is the mirror of right.
    const float half = PadAxesFrom(16384, 0, 0).steer, threeQuarters = PadAxesFrom(24576, 0, 0).steer;
    // With a dead zone of 3000, for example, half way would read (16384 - 3000) / (32767 - 3000),
    // about 0.45.
    EXPECT_GT(half, 0.f);
    EXPECT_LT(half, 0.5f);
    EXPECT_NEAR(threeQuarters - half, 1.f - threeQuarters, 1e-3f);
    EXPECT_NEAR(PadAxesFrom(-16384, 0, 0).steer, -half, 1e-4f);
}

TEST(Gamepad, APadAtRestLeavesTheAxesToTheKeys) {
    // Empty is not the same as 0: an empty result leaves the axis to the keyboard, while a 0 holds
    // it in the middle.
    EXPECT_FALSE(PadHorizontal(PadAxesFrom(1000, 0, 0)).has_value());
    EXPECT_FALSE(PadVertical(PadAxesFrom(0, 0, 0)).has_value());
    EXPECT_FLOAT_EQ(*PadVertical(PadAxesFrom(0, 32767, 32767)),
                    0.f);  // both triggers held: they cancel, but hold the axis
    // The brake trigger alone pulls the vertical axis to -1, the throttle's opposite.
    EXPECT_FLOAT_EQ(*PadVertical(PadAxesFrom(0, 32767, 0)), -1.f);
    EXPECT_FLOAT_EQ(*PadHorizontal(PadAxesFrom(-32768, 0, 0)), -1.f);
}

TEST(Gamepad, ButtonsStandForTheShortcutKeys) {
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_A), Key::Return);
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_B), Key::Escape);
    // B and Start share Escape, so either of them does what that key does.
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_START), Key::Escape);
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_DPAD_UP), Key::UpArrow);
    EXPECT_EQ(KeyFromPadButton(SDL_CONTROLLER_BUTTON_LEFTSTICK), Key::H) << "the horn";
    EXPECT_FALSE(KeyFromPadButton(SDL_CONTROLLER_BUTTON_GUIDE).has_value());
}

}  // namespace
