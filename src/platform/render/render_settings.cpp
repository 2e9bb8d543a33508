/*
 * Lists the scene's sky, light and fog settings for reflection in one chain of calls; the text
 * names are separate from the members, so renaming a member leaves its listed name alone.
 */
#include "platform/render/render_settings.h"

#include "platform/core/reflection.h"

namespace wt {

void RenderSettings::Describe(TypeInfo<RenderSettings>& t) {
    t.Field("skyColor", &RenderSettings::skyColor)
        .Field("horizonColor", &RenderSettings::horizonColor)
        .Field("ambientColor", &RenderSettings::ambientColor)
        .Field("groundColor", &RenderSettings::groundColor)
        .Field("exposure", &RenderSettings::exposure)
        .Field("fog", &RenderSettings::fog)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd);
}

}  // namespace wt
