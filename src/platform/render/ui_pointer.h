#pragma once
// What the mouse, every finger and the shortcut keys do to canvas elements,
// once a frame after input is sampled. A button clicks when a press both
// began and ended on it, as on a phone, once for each press; sliders and
// scroll bars follow a press that began on them. Each finger's press is its
// own: a thumb on one control does not stop the other from pressing another.
// The element on top takes the press: an image over a button (an open panel)
// keeps it from being pressed. Elements are hit where they are drawn, turned
// by their rotation.
#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/selectable.h"

#include <cstdint>
#include <vector>

namespace wt {

class UiPointer : public EngineSystem {
public:
    void BeginFrame() override;

    // Every control held down, for its pressed look, in the order the presses began: each slider and scroll
    // bar a finger (or the mouse) took, each button while the finger that pressed it is still on it.
    std::vector<const Selectable*> held() const;
    // The control on top at a canvas point (null when an image or text covers it, or nothing is there).
    // Hidden touch controls take no pointer; `withHidden` counts them, as a shortcut key reaches them.
    static Selectable* ControlAt(Vector2 canvasPoint, bool withHidden = false);

private:
    void Drag(Selectable& control, Vector2 at);
    void Shortcuts();

    struct Press {
        uint64_t touch;  // TouchPoint::id of the finger, or the mouse's
        Ref<Selectable> control;
        bool over = true;  // the finger is still on the control
    };
    std::vector<Press> presses_;  // in the order they began
};

}  // namespace wt
