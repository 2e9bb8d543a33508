/*
 * Decides whether a group of touch controls is shown, and whether an object is hidden by a group
 * it belongs to.
 */
#include "platform/ui/touch_controls.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

namespace wt {

bool TouchControls::shown() const {
    switch (mode) {
        case TouchControlsMode::Always:
            return true;
        case TouchControlsMode::Never:
            return false;
        case TouchControlsMode::Automatic:
            break;
    }
    return Input::touchSeen();
}

void TouchControls::Describe(TypeInfo<TouchControls>& t) { t.Field("mode", &TouchControls::mode); }

bool HiddenTouchControl(const GameObject& go) {
    // The walk starts at the object itself and goes up to the root. One hidden group is enough,
    // even above a shown one; a disabled group is passed over.
    for (const Transform* t = go.transform(); t; t = t->parent())
        if (const auto* group = t->gameObject()->GetComponent<TouchControls>(); group && group->enabled())
            if (!group->shown()) return true;
    return false;
}

}  // namespace wt
