#include "world/edge_plan.h"

#include "world/town_builder.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wt {
namespace {

constexpr float kHedgePiece = 12;  // hedges come in pieces, so a road through one leaves a gap
constexpr float kFenceReach = 1.06f;  // the fence's line round the lake, just above the shore
constexpr float kFenceStep = 4;    // metres between posts
constexpr float kFenceHeight = 1.25f;

// The patchwork's field edges (as the terrain colours the fields), each edge between two crossings a hedge,
// a line of trees or open.
constexpr float kFieldX = kFieldWidth, kFieldZ = kFieldDepth, kPatchOrigin = kFieldOrigin;

// Open country: beyond the fields' verges, before the hills, away from the shore.
bool InFields(float x, float z) {
    if (std::max(std::fabs(x), std::fabs(z)) < kFlatHalf + 40) return false;
    if (z < -300 && z > -540 && std::fabs(x) < 60) return false;
    return HillDistance(x, z) < -12 && kLake.Reach(x, z) > 1.25f;
}

float LowestGround(float x0, float z0, float x1, float z1) {
    return std::min({TerrainHeight(x0, z0), TerrainHeight(x1, z1), TerrainHeight(x0, z1), TerrainHeight(x1, z0),
                     TerrainHeight((x0 + x1) / 2, (z0 + z1) / 2)});
}

void FieldEdge(TownBuilder& t, TownRandom& rng, Vector2 from, Vector2 to) {
    const float kind = rng.Range(0, 1);
    if (kind > 0.75f) return;  // open: a gap in the hedgerows
    const float length = glm::length(to - from);
    const Vector2 dir = (to - from) / length;
    if (kind > 0.5f) {
        for (float s = 5; s < length - 3; s += rng.Range(8, 13)) {
            const Vector2 p = from + dir * s;
            if (!InFields(p.x, p.y)) continue;
            const float base = LowestGround(p.x - 1, p.y - 1, p.x + 1, p.y + 1) - 0.3f;
            Tree(t, p.x, p.y, rng.Range(6, 10), rng.Below(3), base);
        }
        return;
    }
    for (float s = 0; s + kHedgePiece <= length + 0.01f; s += kHedgePiece) {
        const Vector2 p = from + dir * s, q = from + dir * (s + kHedgePiece);
        const Vector2 mid = (p + q) * 0.5f;
        if (!InFields(mid.x, mid.y)) continue;
        const float x0 = std::min(p.x, q.x) - 0.6f, x1 = std::max(p.x, q.x) + 0.6f;
        const float z0 = std::min(p.y, q.y) - 0.6f, z1 = std::max(p.y, q.y) + 0.6f;
        const float low = LowestGround(x0, z0, x1, z1) - 0.3f;
        const Box hedge{{x0, low, z0}, {x1, low + 0.3f + rng.Range(1.3f, 1.8f), z1}};
        if (t.Solid(SolidKind::Wall, "hedge", hedge)) t.meshes().Block(hedge, palette::kHedge, 0.35f);
    }
}

void Hedgerows(TownBuilder& t, const TerrainExtent& e) {
    TownRandom rng(1207);
    const auto first = [](float lo, float step) { return kPatchOrigin + std::ceil((lo - kPatchOrigin) / step) * step; };
    for (float x = first(e.x0, kFieldX); x <= e.x1; x += kFieldX)
        for (float z = first(e.z0, kFieldZ); z + kFieldZ <= e.z1; z += kFieldZ) FieldEdge(t, rng, {x, z}, {x, z + kFieldZ});
    for (float z = first(e.z0, kFieldZ); z <= e.z1; z += kFieldZ)
        for (float x = first(e.x0, kFieldX); x + kFieldX <= e.x1; x += kFieldX) FieldEdge(t, rng, {x, z}, {x + kFieldX, z});
}

// Clumps of trees up the lower hillsides, thinning out towards the crests.
void HillWoods(TownBuilder& t, const TerrainExtent& e) {
    TownRandom rng(4410);
    for (float z = e.z0; z < e.z1; z += 26)
        for (float x = e.x0; x < e.x1; x += 26) {
            const float cx = x + rng.Range(0, 26), cz = z + rng.Range(0, 26);
            const float q = HillDistance(cx, cz);
            if (q < 4 || q > 65 || !rng.Chance(0.5f - q / 200)) continue;
            const int trees = 1 + rng.Below(3);
            for (int i = 0; i < trees; ++i) {
                const float px = cx + rng.Range(-6, 6), pz = cz + rng.Range(-6, 6);
                if (TerrainHeight(px, pz) < kWaterLevel + 0.5f) continue;
                Tree(t, px, pz, rng.Range(7, 12), rng.Below(3), LowestGround(px - 1, pz - 1, px + 1, pz + 1) - 0.4f);
            }
        }
}

// A post-and-rail fence through the points (x, z) on the ground, its collider an upright face along it.
void Fence(TownBuilder& t, MeshData& solid, const std::vector<Vector2>& line) {
    TownMeshes& m = t.meshes();
    const TownMeshes::SmallParts small(m);
    MeshData& wood = m.Of(palette::kFenceWood);
    Vector3 last(0.f);
    for (size_t i = 0; i < line.size(); ++i) {
        const float x = line[i].x, z = line[i].y;
        const Vector3 post(x, TerrainHeight(x, z), z);
        m.Block({{x - 0.09f, post.y - 0.4f, z - 0.09f}, {x + 0.09f, post.y + kFenceHeight, z + 0.09f}},
                palette::kFenceWood);
        if (i > 0) {
            // Each rail a thin board, its two faces only: the fence runs for kilometres.
            for (float at : {0.5f, 1.0f}) {
                const Vector3 a = last + Vector3(0, at, 0), b = post + Vector3(0, at, 0), up(0, 0.14f, 0);
                wood.Quad(a, b, b + up, a + up);
                wood.Quad(a + up, b + up, b, a);  // the back face
            }
            solid.Quad(last - Vector3(0, 0.5f, 0), post - Vector3(0, 0.5f, 0), post + Vector3(0, kFenceHeight, 0),
                       last + Vector3(0, kFenceHeight, 0));
        }
        last = post;
    }
}

// Along the lake's north shore, from its middle out both ways to where it meets the fence at the hills.
void ShoreFence(TownBuilder& t, MeshData& solid) {
    const float rx = kLake.radii.x * kFenceReach, rz = kLake.radii.y * kFenceReach;
    for (float way : {-1.f, 1.f}) {
        std::vector<Vector2> line;
        for (float angle = glm::half_pi<float>(); angle >= 0 && angle <= glm::pi<float>();) {
            const Vector2 p(kLake.centre.x + rx * std::cos(angle), kLake.centre.y + rz * std::sin(angle));
            line.push_back(p);
            // A little past the hill fence, so the two overlap.
            if (HillDistance(p.x, p.y) > kHillFence + 2) break;
            // Steps of equal length along the ellipse.
            angle += way * kFenceStep / std::max(std::hypot(rx * std::sin(angle), rz * std::cos(angle)), 1.f);
        }
        Fence(t, solid, line);
    }
}

// All round the land, a little way up the hills' foot: however fast a vehicle comes, it goes no higher.
void HillFence(TownBuilder& t, MeshData& solid) {
    // Round a point inside the loop, the line where HillDistance is kHillFence on each ray, found by halving
    // near where the last ray found it (the line wanders slowly).
    const Vector2 centre(0, -150);
    float near = 700;
    const auto onRay = [&](float angle) {
        const Vector2 dir(std::cos(angle), std::sin(angle));
        float in = 100, out = 1300;
        if (HillDistance(centre.x + dir.x * (near - 40), centre.y + dir.y * (near - 40)) < kHillFence &&
            HillDistance(centre.x + dir.x * (near + 40), centre.y + dir.y * (near + 40)) >= kHillFence)
            in = near - 40, out = near + 40;
        while (out - in > 0.01f) {
            const float mid = (in + out) / 2;
            (HillDistance(centre.x + dir.x * mid, centre.y + dir.y * mid) < kHillFence ? in : out) = mid;
        }
        near = in;
        return centre + dir * in;
    };
    std::vector<Vector2> line{onRay(0)};
    float angle = 0, step = 0.005f;
    while (angle < 2 * glm::pi<float>()) {
        // A step that lands about kFenceStep on from the last post, from the last one's size.
        const Vector2 next = onRay(std::min(angle + step, 2 * glm::pi<float>()));
        const float got = glm::length(next - line.back());
        if (got > kFenceStep * 1.5f) {
            step *= kFenceStep / got;
            continue;
        }
        angle += step;
        line.push_back(next);
        step *= kFenceStep / std::max(got, 0.1f);
    }
    Fence(t, solid, line);
}

MeshData Water() {
    MeshData m;
    constexpr int kSides = 72;
    const Vector3 centre(kLake.centre.x, kWaterLevel, kLake.centre.y), up(0, 1, 0);
    const uint32_t c = m.Add({centre, up, {0, 0}});
    for (int i = 0; i <= kSides; ++i) {
        const float a = 2 * glm::pi<float>() * float(i) / kSides;
        // To the hollow's rim and a little over, under the ground there.
        const Vector3 p = centre + Vector3(std::cos(a) * kLake.radii.x, 0, std::sin(a) * kLake.radii.y) * 1.02f;
        m.Add({p, up, {p.x / 16, p.z / 16}});
        if (i > 0) m.Triangle(c, c + static_cast<uint32_t>(i) + 1, c + static_cast<uint32_t>(i));
    }
    return m;
}

}  // namespace

EdgePlan PlanEdge(const RoadNetwork& roads) {
    EdgePlan plan;
    const TerrainExtent extent;
    plan.terrain = BuildTerrain(extent);
    TownBuilder t{roads, plan.fields};
    Hedgerows(t, extent);
    HillWoods(t, extent);
    ShoreFence(t, plan.fence);
    HillFence(t, plan.fence);
    plan.water = Water();
    return plan;
}

}  // namespace wt
