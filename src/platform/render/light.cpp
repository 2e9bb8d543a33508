/*
 * Registers the light's colour, intensity and shadow settings for reflection, under their members'
 * own names.
 */
#include "platform/render/light.h"

#include "platform/core/reflection.h"

namespace wt {

void Light::Describe(TypeInfo<Light>& t) {
    t.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("shadows", &Light::shadows)
        .Field("shadowDistance", &Light::shadowDistance);
}

}  // namespace wt
