#pragma once
// The root of a screen of UI elements, laid out on the 1920x1080 reference canvas.
#include "platform/core/component.h"

namespace wt {

class Canvas : public Component {
public:
    // Higher orders draw over lower ones.
    int sortingOrder = 0;

    static void Describe(TypeInfo<Canvas>& t);
};

}  // namespace wt
