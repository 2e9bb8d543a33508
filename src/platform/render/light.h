#pragma once
// The sun: a directional light shining along its object's forward axis,
// optionally casting shadows within shadowDistance of the eye.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class Light : public Component {
public:
    Color color;
    float intensity = 1;
    bool shadows = true;
    // Metres around the eye that the shadow map covers.
    float shadowDistance = 60;

    static void Describe(TypeInfo<Light>& t);
};

}  // namespace wt
