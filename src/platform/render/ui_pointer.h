#pragma once
// What the pointer (mouse or finger) and the shortcut keys do to canvas
// elements, once a frame after input is sampled. A button clicks when the
// press both began and ended on it, as on a phone; sliders and scroll bars
// follow a press that began on them. The element on top takes the pointer:
// an image over a button (an open panel) keeps it from being pressed.
#include "platform/core/engine_system.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/selectable.h"

namespace wt {

class UiPointer : public EngineSystem {
public:
    void BeginFrame() override;

    // The control the pointer holds down, for its pressed look; null when none.
    const Selectable* pressed() const { return pressed_.Get(); }
    // The control on top at a canvas point (null when an image or text covers it, or nothing is there).
    static Selectable* ControlAt(Vector2 canvasPoint);

private:
    void Drag(Selectable& control, Vector2 at);
    void Shortcuts();

    Ref<Selectable> pressed_;
};

}  // namespace wt
