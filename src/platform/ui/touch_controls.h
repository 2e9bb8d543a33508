#pragma once
// Marks a group of on-screen controls made for fingers (pedals, steering
// buttons, the gear lever). On a desktop played with keys or a pad they only
// clutter the picture, so in the automatic mode they are drawn, and answer
// the pointer, only once a finger has touched the screen. They stay active
// all the while: what they do for scripts and scene buttons is unchanged;
// only whether they are drawn follows the device.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"

namespace wt {

class GameObject;

enum class TouchControlsMode {
    Automatic,  // hidden until the first touch of the screen
    Always,
    Never,
};

class TouchControls : public Component {
public:
    TouchControlsMode mode = TouchControlsMode::Automatic;

    // Drawn and taking the pointer now.
    bool shown() const;

    static void Describe(TypeInfo<TouchControls>& t);
};

// Whether `go` lies in (or is) a group of touch controls that is hidden now.
bool HiddenTouchControl(const GameObject& go);

}  // namespace wt

WT_ENUM_NAMES(wt::TouchControlsMode, {"Automatic", wt::TouchControlsMode::Automatic},
              {"Always", wt::TouchControlsMode::Always}, {"Never", wt::TouchControlsMode::Never});
