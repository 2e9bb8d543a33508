#include "world/terrain.h"

#include "world/town_palette.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

float Smooth(float edge0, float edge1, float v) {
    const float t = std::clamp((v - edge0) / (edge1 - edge0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// The hill line's slow wander in and out, so no side of the map is a ruler's edge.
float Wander(float t) { return 16 * std::sin(t * 0.013f + 1.3f) + 9 * std::sin(t * 0.037f + 0.4f); }

// How far past the flat middle and the Lake Road's corridor a point lies, 0 to 1: the fields begin there.
float FieldMask(float x, float z) {
    const float out = std::max(std::fabs(x), std::fabs(z)) - kFlatHalf;
    float mask = Smooth(6, 40, out);
    // The Lake Road and its car park stay flat out to the shore.
    if (z < -300 && z > -520) mask = std::min(mask, Smooth(24, 56, std::fabs(x)));
    return mask;
}

// Which patch of the patchwork a field point belongs to: a stable pick among the field colours.
int FieldPatch(float x, float z) {
    const int i = static_cast<int>(std::floor((x - kFieldOrigin) / kFieldWidth));
    const int j = static_cast<int>(std::floor((z - kFieldOrigin) / kFieldDepth));
    return static_cast<int>((static_cast<unsigned>(i) * 73856093u ^ static_cast<unsigned>(j) * 19349663u) % 7u) % 3;
}

// A triangle's colour from its middle, its slope and how far up the hills it lies (`q`).
Color ColourOf(const Vector3 (&c)[3], const Vector3& normal, float q) {
    const Vector3 mid = (c[0] + c[1] + c[2]) / 3.f;
    if (mid.y < kWaterLevel - 0.15f) return palette::kLakeBed;
    if (kLake.Reach(mid.x, mid.z) < 1.25f && mid.y < 0.8f) return palette::kSand;
    if (normal.y < 0.74f) return palette::kRock;
    if (q > kHillRise * 0.7f) return palette::kHilltop;
    if (q > 0) return palette::kHillside;
    if (FieldMask(mid.x, mid.z) < 0.99f) return palette::kVerge;
    return palette::kFields[FieldPatch(mid.x, mid.z)];
}

void Face(TownMeshes& drawn, const Vector3& a, const Vector3& b, const Vector3& c, float q) {
    Vector3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    n = len > 1e-9f ? n / len : Vector3(0, 1, 0);
    const Vector3 corners[3] = {a, b, c};
    MeshData& m = drawn.Of(ColourOf(corners, n, q), true);
    const uint32_t i = m.Add({a, n, {a.x / 8, a.z / 8}});
    m.Add({b, n, {b.x / 8, b.z / 8}});
    m.Add({c, n, {c.x / 8, c.z / 8}});
    m.Triangle(i, i + 1, i + 2);
}

}  // namespace

float Lake::Reach(float x, float z) const {
    const float dx = (x - centre.x) / radii.x, dz = (z - centre.y) / radii.y;
    return std::sqrt(dx * dx + dz * dz);
}

float HillDistance(float x, float z) {
    // Past the line on each side, the south one pushed out beyond the lake; beyond two sides at once
    // (a corner) the distance is measured round it, so the corners round off and rise as steeply.
    const float southExtra = 290 * (1 - Smooth(250, 400, std::fabs(x)));
    const float past[4] = {x - (kHillsStart + Wander(z)), -x - (kHillsStart + Wander(500 - z)),
                           z - (kHillsStart + Wander(x + 1000)), -z - (kHillsStart + southExtra + Wander(x - 700))};
    float outside = 0;
    for (float p : past) outside += p > 0 ? p * p : 0;
    return outside > 0 ? std::sqrt(outside) : *std::max_element(std::begin(past), std::end(past));
}

float TerrainHeight(float x, float z) {
    const float mask = FieldMask(x, z);
    return mask <= 0 ? 0 : HeightPast(x, z, HillDistance(x, z), mask);
}

float HeightPast(float x, float z, float q, float mask) {
    // Fields roll a little and lift towards the hills' foot.
    float h = 0.45f * std::sin(x * 0.021f) * std::sin(z * 0.017f + 0.5f) + 1.6f * Smooth(-70, 0, q);
    if (q > 0) {
        const float crest = kHillHeight * (0.85f + 0.15f * std::sin(x * 0.006f + z * 0.004f));
        // Ever steeper up to the crest, so a vehicle that tries slides back; a gentle ridge beyond.
        const float t = std::min(q, kHillRise) / kHillRise;
        h += crest * t * t + 0.35f * std::max(q - kHillRise, 0.f);
    }
    // The lake's hollow: from its shore down to its middle.
    h -= 4.5f * Smooth(1.f, 0.55f, kLake.Reach(x, z));
    return mask * h;
}

TerrainMeshes BuildTerrain(const TerrainExtent& e) {
    TerrainMeshes out;
    const int nx = static_cast<int>(std::round((e.x1 - e.x0) / kTerrainCell));
    const int nz = static_cast<int>(std::round((e.z1 - e.z0) / kTerrainCell));
    out.columns = nx + 1;
    out.rows = nz + 1;
    std::vector<Vector3> points;
    std::vector<float> hills;
    points.reserve(size_t(out.columns) * size_t(out.rows));
    hills.reserve(points.capacity());
    out.heights.reserve(points.capacity());
    for (int j = 0; j <= nz; ++j)
        for (int i = 0; i <= nx; ++i) {
            const float x = e.x0 + float(i) * kTerrainCell, z = e.z0 + float(j) * kTerrainCell;
            const float mask = FieldMask(x, z), q = HillDistance(x, z);
            const float y = mask <= 0 ? 0 : HeightPast(x, z, q, mask);
            points.push_back({x, y, z});
            hills.push_back(q);
            // Under the ground box the grid sinks, so bodies on the town's ground touch the box alone.
            const bool under = std::fabs(x) < kFlatHalf && std::fabs(z) < kFlatHalf;
            out.heights.push_back(under ? -2.f : y);
        }
    const auto at = [&](int i, int j) { return j * (nx + 1) + i; };
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const int a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            const Vector3 &pa = points[a], &pc = points[c];
            // The flat middle is drawn as one square below.
            if (pa.x >= -kFlatHalf && pc.x <= kFlatHalf && pa.z >= -kFlatHalf && pc.z <= kFlatHalf) continue;
            // Counter-clockwise seen from above; the shared edge runs a-c where i + j is odd and b-d where
            // it is even, as the heightfield collider splits its squares.
            const bool flip = (i + j) % 2 == 0;
            const int first[3] = {a, d, flip ? b : c}, second[3] = {flip ? b : a, flip ? d : c, flip ? c : b};
            const auto q = [&](const int (&t)[3]) { return (hills[t[0]] + hills[t[1]] + hills[t[2]]) / 3; };
            Face(out.drawn, points[first[0]], points[first[1]], points[first[2]], q(first));
            Face(out.drawn, points[second[0]], points[second[1]], points[second[2]], q(second));
        }
    out.drawn.Ground(-kFlatHalf, -kFlatHalf, kFlatHalf, kFlatHalf, 0, palette::kVerge);
    return out;
}

}  // namespace wt
