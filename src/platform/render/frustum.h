#pragma once
// The six planes of a view volume, for skipping objects that cannot be seen.
#include "platform/render/mesh_data.h"

#include <glm/mat4x4.hpp>

#include <array>

namespace wt {

class Frustum {
public:
    // From a projection times view matrix (clip space -1..1 in x, y and z).
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box, placed by `model`, lies wholly outside a plane.
    bool Intersects(const Bounds& local, const glm::mat4& model) const;

private:
    std::array<glm::vec4, 6> planes_;
};

}  // namespace wt
