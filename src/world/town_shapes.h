#pragma once
// The town's solid shapes as triangles, gathered by colour and by whether
// they cast shadows; the town then tints and merges them into a few meshes
// per cell of the ground (see TownDistricts).
#include "platform/core/math.h"
#include "platform/render/mesh_data.h"

#include <cstdint>
#include <map>
#include <utility>

namespace wt {

// An axis-aligned box in world metres.
struct Box {
    Vector3 min{0.f}, max{0.f};
    Vector3 centre() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
};

// Which way a face looks on the ground: +x, -x, +z, -z.
enum class Facing { East, West, North, South };
Vector3 FacingNormal(Facing f);

class TownMeshes {
public:
    // The mesh that draws in `colour`; `shadows` says whether what is added casts shadows (walls, roofs do,
    // flat details such as windows and paint need not).
    MeshData& Of(Color colour, bool shadows = true);

    // A box with its upright edges bevelled by `bevel`; no bottom face.
    void Block(const Box& b, Color colour, float bevel = 0, bool shadows = true);
    // A gabled roof over the box's top: its ridge runs along x when `ridgeAlongX`, gables in `gable`.
    void GableRoof(const Box& b, float rise, bool ridgeAlongX, Color roof, Color gable);
    // A flat rectangle on face `f` of a box, `proud` metres out from it, between (u0, y0) and (u1, y1):
    // u runs along the face from its min x (or min z) corner.
    void Panel(const Box& b, Facing f, float u0, float u1, float y0, float y1, float proud, Color colour);
    // A flat rectangle lying on the ground at height y.
    void Ground(float x0, float z0, float x1, float z1, float y, Color colour);

    struct Group {
        Color colour;
        bool shadows = false;
        bool small = false;  // street furniture, fence posts: too small to see far away
        MeshData mesh;
    };
    // While one is alive, what is added is small (see Group::small).
    class SmallParts {
    public:
        explicit SmallParts(TownMeshes& m) : meshes_(m), was_(m.small_) { m.small_ = true; }
        ~SmallParts() { meshes_.small_ = was_; }
        SmallParts(const SmallParts&) = delete;
        SmallParts& operator=(const SmallParts&) = delete;

    private:
        TownMeshes& meshes_;
        bool was_;
    };
    // The groups in a fixed order (by colour, casting after flat), each with its triangles.
    const std::map<uint32_t, Group>& groups() const { return groups_; }
    std::map<uint32_t, Group>& groups() { return groups_; }

private:
    std::map<uint32_t, Group> groups_;
    bool small_ = false;
};

// A bar from p to q (the middle of its underside, in any direction, level or sloping), `width` across,
// from `sink` below them to `height` above: four sides and the ends, faces out, no bottom.
void Bar(MeshData& m, const Vector3& p, const Vector3& q, float width, float sink, float height);

// A small deterministic random source: the same seed gives the same town on every machine.
class TownRandom {
public:
    explicit TownRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next();
    float Range(float low, float high) { return low + (high - low) * float(Next() >> 40) / float(1 << 24); }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(float p) { return Range(0, 1) < p; }

private:
    uint64_t state_;
};

}  // namespace wt
