#pragma once
// Triangles on the CPU: what procedural shapes produce and the renderer
// uploads. Counter-clockwise faces are the front.
#include "platform/core/math.h"

#include <cstdint>
#include <vector>

namespace wt {

struct Vertex {
    Vector3 position{0.f};
    Vector3 normal{0, 1, 0};
    Vector2 uv{0.f};
    // A tint of this vertex's own, times the renderer's colour: lets one mesh draw many colours.
    uint32_t rgba = 0xffffffffu;
};

// A colour as a vertex's tint: red in the lowest byte, as the GPU reads four normalised bytes.
uint32_t PackRgba(const Color& c);

struct Bounds {
    Vector3 min{0.f};
    Vector3 max{0.f};
    Vector3 centre() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
};

struct MeshData {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    // Appends one vertex and returns its index.
    uint32_t Add(const Vertex& v) {
        vertices.push_back(v);
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A flat quad from four corners in counter-clockwise order seen from the front.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d);
    Bounds bounds() const;
    size_t triangleCount() const { return indices.size() / 3; }
};

}  // namespace wt
