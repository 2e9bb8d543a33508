/*
 * Registers the sorting order of a canvas with the reflection system.
 */
#include "platform/ui/canvas.h"

#include "platform/core/reflection.h"

namespace wt {

void Canvas::Describe(TypeInfo<Canvas>& t) { t.Field("sortingOrder", &Canvas::sortingOrder); }

}  // namespace wt
