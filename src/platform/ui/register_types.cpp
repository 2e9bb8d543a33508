/*
 * Registers the UI component types with reflection, each under a fixed name.
 */
#include "platform/ui/register_types.h"

#include "platform/core/reflection.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/touch_controls.h"

namespace wt {

void RegisterUiTypes() {
    // These strings are what scene files refer to, so changing one leaves existing scenes naming a
    // type that is no longer registered.
    RegisterType<Canvas>("Canvas");
    RegisterType<RectTransform>("RectTransform");
    RegisterType<Text>("Text");
    RegisterType<Image>("Image");
    // Before the controls, which take its fields.
    RegisterType<Selectable>("Selectable");
    // A further control derived from Selectable belongs below this point too.
    RegisterType<Button>("Button");
    RegisterType<Slider>("Slider");
    RegisterType<Scrollbar>("Scrollbar");
    RegisterType<Animator>("Animator");
    RegisterType<Joystick>("Joystick");
    RegisterType<TouchControls>("TouchControls");
}

}  // namespace wt
