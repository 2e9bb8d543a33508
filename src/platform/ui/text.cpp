/*
 * Exposes a label's text, font size, colour and alignment to reflection under their member names.
 */
#include "platform/ui/text.h"

#include "platform/core/reflection.h"

namespace wt {

void Text::Describe(TypeInfo<Text>& t) {
    t.Field("text", &Text::text)
        .Field("fontSize", &Text::fontSize)
        .Field("color", &Text::color)
        .Field("alignment", &Text::alignment);
}

}  // namespace wt
