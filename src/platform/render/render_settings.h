#pragma once
// The look of a scene's air: the sky behind everything, the ambient light
// that fills shadows, and linear fog from fogStart to fogEnd metres. The
// first active one in the scene applies; without one, defaults.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class RenderSettings : public Component {
public:
    Color skyColor{0.53f, 0.72f, 0.90f, 1};
    Color ambientColor{0.42f, 0.45f, 0.50f, 1};
    bool fog = true;
    Color fogColor{0.70f, 0.80f, 0.90f, 1};
    float fogStart = 80;
    float fogEnd = 400;

    static void Describe(TypeInfo<RenderSettings>& t);
};

}  // namespace wt
