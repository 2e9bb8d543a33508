#pragma once
// A text label on the canvas.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/text_alignment.h"

#include <string>

namespace wt {

class Text : public Component {
public:
    std::string text;
    int fontSize = 32;
    Color color;
    TextAlignment alignment = TextAlignment::MiddleCenter;

    static void Describe(TypeInfo<Text>& t);
};

}  // namespace wt
