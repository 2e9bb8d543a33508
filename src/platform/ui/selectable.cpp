/*
 * Exposes the interactable switch to reflection; controls take it through Base.
 */
#include "platform/ui/selectable.h"

#include "platform/core/reflection.h"

namespace wt {

void Selectable::Describe(TypeInfo<Selectable>& t) { t.Field("interactable", &Selectable::interactable); }

}  // namespace wt
