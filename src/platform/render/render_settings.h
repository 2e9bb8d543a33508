#pragma once
// The look of a scene's air: a sky fading from skyColor overhead to
// horizonColor at the horizon, light from the sky (ambientColor) and bounced
// from the ground (groundColor) that fills shadows, and linear fog into the
// horizon colour from fogStart to fogEnd metres. exposure scales the light
// before the tone map. The first active one in the scene applies; without
// one, defaults. Colours are as seen on screen (sRGB).
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class RenderSettings : public Component {
public:
    Color skyColor{0.33f, 0.55f, 0.86f, 1};
    Color horizonColor{0.72f, 0.82f, 0.92f, 1};
    Color ambientColor{0.44f, 0.48f, 0.56f, 1};
    Color groundColor{0.36f, 0.34f, 0.30f, 1};
    float exposure = 1.15f;
    bool fog = true;
    float fogStart = 80;
    float fogEnd = 400;

    static void Describe(TypeInfo<RenderSettings>& t);
};

}  // namespace wt
