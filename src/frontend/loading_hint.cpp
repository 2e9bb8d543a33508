/*
 * Rotates a fixed table of tips through one text label: enabling the component writes the current
 * tip and moves a counter on. The counter is static, so all instances share one rotation, which
 * goes on until ResetTips or the end of the process.
 */
#include "frontend/loading_hint.h"

#include "platform/core/reflection.h"

#include <array>

namespace wt {
namespace {

// Short, and only controls a desktop player has: the keyboard keys the game reads and what the mouse presses.
constexpr std::array<std::string_view, 10> kTips = {
    "Tip: the arrow keys or W/A/S/D steer and drive.",
    "Tip: press C to switch between the chase view and the cockpit view.",
    "Tip: back slowly onto a trailer to hitch it, or press T to hitch it or let it go.",
    "Tip: stop right inside the marked spot to pick up or drop off passengers.",
    "Tip: in the fire levels, drag the joystick with the mouse to aim the hose at the flames.",
    "Tip: at the crane spot, drag the joystick with the mouse to swing the hook over the load.",
    "Tip: spend cash in the garage on dashboard items, shifters, wheels, stickers and paints.",
    "Tip: Escape pauses the level; the pause panel takes you back to the menu.",
    "Tip: touching an obstacle ends a careful-driving level; take the corners slowly.",
    "Tip: F11 switches between a window and full screen.",
};

}  // namespace

std::span<const std::string_view> LoadingHint::Tips() { return kTips; }

void LoadingHint::OnEnable() {
    Text* line = hintText.Get();
    // Leaves before the counter moves, so a missing label uses up no tip.
    if (!line) return;
    line->text = std::string(kTips[next_ % kTips.size()]);
    // Keeps the counter within the table: after the tenth tip, (9 + 1) % 10 gives 0 again.
    next_ = (next_ + 1) % kTips.size();
}

void LoadingHint::Describe(TypeInfo<LoadingHint>& t) { t.Field("hintText", &LoadingHint::hintText).Needed(); }

}  // namespace wt
