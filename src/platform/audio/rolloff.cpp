#include "platform/audio/rolloff.h"

#include <algorithm>
#include <cmath>

namespace wt {

float DistanceGain(float distance, float minDistance, float maxDistance) {
    if (!std::isfinite(distance)) return 0;
    const float near = std::isfinite(minDistance) ? std::max(minDistance, 0.01f) : 1.f;
    if (distance <= near) return 1;
    if (!std::isfinite(maxDistance) || maxDistance <= near) return 0;
    if (distance >= maxDistance) return 0;
    // near/d runs from 1 down to near/max; shifting and rescaling that span to 1..0 keeps its shape.
    const float tail = near / maxDistance;
    return (near / distance - tail) / (1 - tail);
}

}  // namespace wt
