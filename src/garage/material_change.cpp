/*
 * Offers scenes one callable method that writes a log line and changes no state.
 */
#include "garage/material_change.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"

namespace wt {

void MaterialChange::CheckMaterial() { Log::Info("Material Change"); }

void MaterialChange::Describe(TypeInfo<MaterialChange>& t) {
    t.Method("CheckMaterial", &MaterialChange::CheckMaterial);
}

}  // namespace wt
