/*
 * Does the arithmetic behind CPU meshes: packed tints, flat faces and bounding boxes. Quad builds
 * on the header's Add and Triangle, giving its four corners one shared normal.
 */
#include "platform/render/mesh_data.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace wt {

uint32_t PackRgba(const Color& c) {
    // The added half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    const auto q = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
    return q(c.r) | q(c.g) << 8 | q(c.b) << 16 | q(c.a) << 24;
}

void MeshData::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    // a, b and c must not lie on one line: a zero cross product has no direction to normalise.
    const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
    // Texture coordinates follow the quad's own size, so tiled textures keep their scale on long faces.
    const float w = glm::length(b - a), h = glm::length(d - a);
    const uint32_t i = Add({a, n, {0, 0}});
    Add({b, n, {w, 0}});
    Add({c, n, {w, h}});
    Add({d, n, {0, h}});
    Triangle(i, i + 1, i + 2);
    Triangle(i, i + 2, i + 3);
}

Bounds MeshData::bounds() const {
    if (vertices.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box of a mesh that lies elsewhere.
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace wt
