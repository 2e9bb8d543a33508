/*
 * Turns the frame's touch points into presses on canvas controls. BeginFrame keeps one Press per
 * finger id in presses_, moves sliders and scroll bars through Drag, fires buttons on release and
 * then lets Shortcuts do the same for keys. Both paths rely on ControlAt, which walks the canvases
 * in drawing order to find what lies on top. The state kept in presses_ is what held() reports, so
 * held() reflects the last BeginFrame.
 */
#include "platform/render/ui_pointer.h"

#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/input/keys.h"
#include "platform/render/key_shortcut.h"
#include "platform/render/ui_walk.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace wt {
namespace {

bool Usable(const Selectable& s) { return s.isActiveAndEnabled() && s.interactable; }

// Climbs from the hit element to the nearest control at or above it, so a picture inside a button
// counts as the button, while a panel with no control above it gives null.
Selectable* ControlOf(GameObject& go) {
    for (Transform* t = go.transform(); t; t = t->parent())
        if (auto* s = t->gameObject()->GetComponent<Selectable>()) return s;
    return nullptr;
}

}  // namespace

Selectable* UiPointer::ControlAt(Vector2 p, bool withHidden) {
    GameObject* top = nullptr;
    WalkUi([&](GameObject& go, const UiPlace& place) {
        if (place.hidden && !withHidden) return false;
        const Image* picture = go.GetComponent<Image>();
        const bool catches = (picture && picture->raycastTarget) || go.GetComponent<Selectable>();
        // The walk goes in drawing order, so a later hit lies over an earlier one and simply
        // replaces it.
        if (catches && place.Contains(p)) top = &go;
        return true;
    });
    return top ? ControlOf(*top) : nullptr;
}

std::vector<const Selectable*> UiPointer::held() const {
    std::vector<const Selectable*> out;
    // Two fingers on one control give two presses but a single entry here.
    for (const Press& p : presses_) {
        const Selectable* s = p.control.Get();
        if (s && p.over && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
    }
    return out;
}

void UiPointer::BeginFrame() {
    const std::vector<TouchPoint> contacts = Input::contacts();
    // A press whose finger is gone without an up edge (it never should) is simply dropped.
    std::erase_if(presses_, [&](const Press& p) {
        return std::none_of(contacts.begin(), contacts.end(), [&](const TouchPoint& t) { return t.id == p.touch; });
    });
    for (const TouchPoint& t : contacts) {
        auto mine = std::find_if(presses_.begin(), presses_.end(), [&](const Press& p) { return p.touch == t.id; });
        if (t.state.wentDown()) {
            Selectable* s = ControlAt(t.position);
            // A press on nothing usable is still stored, with a null control, so sliding onto a
            // button later cannot press it.
            Ref<Selectable> control = (s && Usable(*s)) ? s : nullptr;
            if (mine != presses_.end())
                mine->control = control;
            else
                mine = presses_.insert(presses_.end(), Press{t.id, control});
        }
        if (mine == presses_.end()) continue;
        Selectable* held = mine->control.Get();
        if (held && Usable(*held) && t.state.held()) Drag(*held, t.position);
        auto* button = dynamic_cast<Button*>(held);
        // Updated for buttons only; a slider's press keeps its flag however far the finger strays.
        if (button) mine->over = ControlAt(t.position) == button;
        if (t.state.wentUp()) {
            if (button && mine->over) button->Press();
            presses_.erase(mine);
        }
    }
    Shortcuts();
}

void UiPointer::Drag(Selectable& control, Vector2 at) {
    UiRect rect;
    std::optional<Vector2> local;
    bool found = false;
    WalkUi([&](GameObject& go, const UiPlace& place) {
        if (&go == control.gameObject()) {
            rect = place.drawn;
            local = place.Unturned(at);  // along the control's own axes, however it is turned
            found = true;
        }
        return !found;
    });
    if (!found || !local || rect.size.x <= 0 || rect.size.y <= 0) return;
    // With a rect starting at x 100 and 200 wide, a point at 150 gives t.x 0.25, so a slider from
    // 10 to 20 is set to 12.5. Clamping holds the end value when the finger runs past the rect.
    const Vector2 t = glm::clamp((*local - rect.min) / rect.size, Vector2(0.f), Vector2(1.f));
    if (auto* slider = dynamic_cast<Slider*>(&control))
        slider->SetValue(slider->minValue + (slider->maxValue - slider->minValue) * t.x);
    else if (auto* bar = dynamic_cast<Scrollbar*>(&control))
        bar->SetValue(rect.size.y >= rect.size.x ? 1.f - t.y : t.x);
}

void UiPointer::Shortcuts() {
    for (size_t k = 0; k < kKeyCount; ++k) {
        const Key key = static_cast<Key>(k);
        if (!Input::GetKeyDown(key)) continue;
        Button* chosen = nullptr;
        Vector2 centre(0.f);
        WalkUi([&](GameObject& go, const UiPlace& place) {
            for (KeyShortcut* s : go.GetComponents<KeyShortcut>())
                if (s->enabled() && s->key == key)
                    if (auto* b = go.GetComponent<Button>(); b && b->WhyNotPressable().empty()) {
                        // When several buttons share the key, the last one walked, the topmost,
                        // wins.
                        chosen = b;
                        centre = place.centre();
                    }
            return true;
        });
        // A key does what a finger on the button would: nothing while a panel covers it.
        if (chosen && ControlAt(centre, true) == chosen) chosen->Press();
    }
}

}  // namespace wt
