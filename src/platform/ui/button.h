#pragma once
// A push button: a press runs its onClick event.
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

#include <string>

namespace wt {

class Button : public Selectable {
public:
    UIEvent onClick;

    // Clicks when the button can be pressed (see WhyNotPressable); true when it clicked.
    bool Press();
    // "" when pressable, else "inactive in the hierarchy", "disabled" or "not interactable".
    std::string WhyNotPressable() const;

    static void Describe(TypeInfo<Button>& t);
};

}  // namespace wt
