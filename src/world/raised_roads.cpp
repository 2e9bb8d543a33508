#include "world/raised_roads.h"

#include "world/road_meshes.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kPiece = 4;             // metres along the road per piece, so walls follow a ramp closely
constexpr float kWallOut = 0.6f;        // the retaining wall's face, out from the asphalt's edge
constexpr float kFooting = 0.5f;        // how far walls and piers reach into the ground

Vector3 RightOf(const Vector3& along) {
    const Vector3 r(along.z, 0, -along.x);
    const float len = glm::length(r);
    return len > 1e-6f ? r / len : Vector3(1, 0, 0);
}

// A quad both ways round, so it draws from either side and stops what comes from either side.
void TwoSided(MeshData& m, const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
    m.Quad(a, b, c, d);
    m.Quad(d, c, b, a);
}

// What one raised segment adds: drawn parts by colour, and the same shapes in the collider.
struct Builder {
    RaisedRoads& out;

    void Both(Color colour, const auto& shape) {
        shape(out.drawn.Of(colour, true));
        shape(out.solid);
    }

    void Segment(const RoadSegment& seg, const RoadCut& cut) {
        const Vector3 along = cut.end - cut.start;
        const float length = glm::length(Vector3(along.x, 0, along.z));
        if (length < 1e-3f) return;
        const Vector3 right = RightOf(along);
        const float hw = seg.width() / 2;
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPiece)));
        for (int i = 0; i < pieces; ++i) {
            const Vector3 p = cut.start + along * (float(i) / float(pieces));
            const Vector3 q = cut.start + along * (float(i + 1) / float(pieces));
            // The driven surface out to the walls, under the drawn asphalt.
            const Vector3 l = right * (hw + kWallOut);
            out.solid.Quad(p - l, q - l, q + l, p + l);
            if (seg.barriers)
                for (float side : {-1.f, 1.f}) {
                    const Vector3 at = right * (side * (hw + kBarrierWidth / 2));
                    Both(palette::kConcrete, [&](MeshData& m) {
                        Bar(m, p + at, q + at, kBarrierWidth, 0.05f, kBarrierHeight);
                    });
                }
            if (seg.bridge) {
                // The deck's edges and underside; its piers stand below.
                for (float side : {-1.f, 1.f}) {
                    const Vector3 e = right * (side * (hw + kWallOut));
                    Both(palette::kConcrete, [&](MeshData& m) {
                        TwoSided(m, p + e, q + e, q + e - Vector3(0, kDeckDepth, 0), p + e - Vector3(0, kDeckDepth, 0));
                    });
                }
                Both(palette::kDarkTrim, [&](MeshData& m) {
                    const Vector3 down(0, -kDeckDepth, 0);
                    TwoSided(m, p - l + down, q - l + down, q + l + down, p + l + down);
                });
            } else if (std::max(p.y, q.y) > 0.05f) {
                // An embankment: retaining walls on both sides from the road down into the ground.
                for (float side : {-1.f, 1.f}) {
                    const Vector3 e = right * (side * (hw + kWallOut));
                    Both(palette::kConcrete, [&](MeshData& m) {
                        TwoSided(m, p + e, q + e, Vector3(q.x, -kFooting, q.z) + e, Vector3(p.x, -kFooting, p.z) + e);
                    });
                }
            }
        }
        if (!seg.bridge) {
            // Where an embankment meets a bridge, its end is the abutment the deck rests on.
            for (const Vector3& end : {cut.start, cut.end}) {
                if (end.y < 0.3f) continue;
                const Vector3 l = right * (hw + kWallOut);
                Both(palette::kConcrete, [&](MeshData& m) {
                    TwoSided(m, end - l, end + l, Vector3(end.x, -kFooting, end.z) + l,
                             Vector3(end.x, -kFooting, end.z) - l);
                });
            }
            return;
        }
        // Piers a fifth in from each end of the deck, clear of the road below: two columns on a cross beam.
        for (float t : {0.2f, 0.8f}) {
            const Vector3 at = cut.start + along * t;
            const float top = at.y - kDeckDepth;
            const Vector3 cap = right * (hw + kWallOut - 0.2f);
            const Vector3 dir = glm::normalize(Vector3(along.x, 0, along.z));
            const Vector3 capAt(at.x, top - 0.9f, at.z);
            Both(palette::kConcrete, [&](MeshData& m) { Bar(m, capAt - cap, capAt + cap, 1.4f, 0, 0.9f); });
            for (float side : {-0.5f, 0.5f}) {
                const Vector3 c = at + right * (side * hw);
                Both(palette::kConcrete, [&](MeshData& m) {
                    Bar(m, Vector3(c.x, -kFooting, c.z) - dir * 0.6f, Vector3(c.x, -kFooting, c.z) + dir * 0.6f,
                         1.2f, 0, top - 0.9f + kFooting);
                });
            }
        }
    }
};

}  // namespace

bool IsRaised(const RoadNetwork& roads, const RoadSegment& segment) {
    return segment.bridge || roads.nodes()[segment.from].position.y > 0.01f ||
           roads.nodes()[segment.to].position.y > 0.01f;
}

RaisedRoads BuildRaisedRoads(const RoadNetwork& roads) {
    RaisedRoads out;
    Builder b{out};
    for (size_t s = 0; s < roads.segments().size(); ++s) {
        const RoadSegment& seg = roads.segments()[s];
        if (!IsRaised(roads, seg)) continue;
        ++out.segments;
        b.Segment(seg, SegmentCut(roads, s));
    }
    return out;
}

}  // namespace wt
