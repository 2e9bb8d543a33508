/*
 * Fires the click event of a button behind a single check: Press goes ahead when WhyNotPressable
 * has no reason against it, so the two cannot disagree.
 */
#include "platform/ui/button.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"

namespace wt {

bool Button::Press() {
    if (!WhyNotPressable().empty()) return false;
    onClick.Invoke();
    return true;
}

std::string Button::WhyNotPressable() const {
    if (!IsAlive() || !gameObject() || !gameObject()->activeInHierarchy()) return "inactive in the hierarchy";
    if (!enabled()) return "disabled";
    if (!interactable) return "not interactable";
    return "";
}

void Button::Describe(TypeInfo<Button>& t) { t.Base<Selectable>().Field("onClick", &Button::onClick); }

}  // namespace wt
