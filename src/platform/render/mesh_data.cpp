#include "platform/render/mesh_data.h"

#include <glm/geometric.hpp>

namespace wt {

void MeshData::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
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
    Bounds b{vertices[0].position, vertices[0].position};
    for (const Vertex& v : vertices) {
        b.min = glm::min(b.min, v.position);
        b.max = glm::max(b.max, v.position);
    }
    return b;
}

}  // namespace wt
