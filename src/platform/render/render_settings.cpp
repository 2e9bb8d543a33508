/*
 * Ties each sky, ambient and fog member to a text name for reflection; a new member stays unknown
 * to it until added here.
 */
#include "platform/render/render_settings.h"

#include "platform/core/reflection.h"

namespace wt {

void RenderSettings::Describe(TypeInfo<RenderSettings>& t) {
    t.Field("skyColor", &RenderSettings::skyColor)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd);
}

}  // namespace wt
