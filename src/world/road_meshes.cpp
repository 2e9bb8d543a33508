/*
 * Turns a road network into triangle meshes: asphalt, junction patches, paint, pavements,
 * roundabout islands and yards. JunctionReach says how far a junction eats into its roads,
 * SegmentCut shortens a segment by that much at both ends, and asphalt, lines and kerbs run
 * between those cuts. Outline then joins the cut ends round a node into the convex patch that
 * fills the middle. Strip, Wall and UpTriangle make most of the faces, working out the winding
 * from the geometry. No state is kept between calls, and HeightFromAbove reads a finished mesh
 * back.
 */
#include "world/road_meshes.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wt {
namespace {

constexpr float kLineWidth = 0.12f;
constexpr float kEdgeInset = 0.3f;  // edge lines this far in from the kerb
constexpr float kDash = 3, kGap = 6;
constexpr float kPieceLength = 20;  // asphalt pieces along a segment, so ramps bend smoothly
constexpr float kYardDrop = 0.01f;  // a yard lies this far below the road ending on it, so the two never flicker

// Directions and lengths are taken on plan through this, so a ramp's slope does not tilt the
// sideways offsets.
Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }

// A quarter turn to the right of `along` seen from above (+Z north, +X east).
Vector3 RightOf(Vector3 along) {
    const Vector3 r(along.z, 0, -along.x);
    // A zero or vertical direction has no right-hand side; east stands in, since normalising a
    // zero vector would put NaN into the vertices.
    return glm::length(r) > 1e-6f ? glm::normalize(r) : Vector3(1, 0, 0);
}

// Adds a triangle facing up (or the way `up` says), whatever order its corners come in.
void UpTriangle(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector2 ua = {}, Vector2 ub = {}, Vector2 uc = {}) {
    const Vector3 n = glm::cross(b - a, c - a);
    // The cross product points down when the corners run clockwise from above. Swapping two
    // corners turns the face over, and their texture coordinates must move with them. Callers may
    // therefore mirror a shape to the other side of the road without minding the order.
    if (n.y < 0) std::swap(b, c), std::swap(ub, uc);
    // A triangle with no area, as a zero-length strip gives, gets a plain upward normal instead of
    // a division by zero.
    const Vector3 normal = glm::length(n) > 1e-9f ? glm::normalize(n.y < 0 ? -n : n) : Vector3(0, 1, 0);
    const uint32_t i = m.Add({a, normal, ua}), j = m.Add({b, normal, ub}), k = m.Add({c, normal, uc});
    m.Triangle(i, j, k);
}

// A flat strip from p to q, `halfWidth` either side, lifted by `lift`.
void Strip(MeshData& m, Vector3 p, Vector3 q, float from, float to, float lift, float vScale = 1) {
    // `from` and `to` are signed offsets to the right of p→q, so a strip need not straddle the
    // line: -4 to 4 covers a whole 8 m road, 4 to 6 only a band on its right.
    const Vector3 right = RightOf(Flat(q - p));
    const Vector3 up(0, lift, 0);
    const Vector3 a = p + right * from + up, b = p + right * to + up, c = q + right * to + up,
                  d = q + right * from + up;
    // The texture runs 0 to 1 across the strip whatever its width, and once per `vScale` metres
    // along it, measured up the slope.
    const float len = glm::length(q - p) / vScale;
    UpTriangle(m, a, b, c, {0, 0}, {1, 0}, {1, len});
    UpTriangle(m, a, c, d, {0, 0}, {1, len}, {0, len});
}

// An upright face along p→q at offset `at` from the centre, from height `low` to `high`, facing `outward`.
void Wall(MeshData& m, Vector3 p, Vector3 q, float at, float low, float high, bool outward) {
    const Vector3 right = RightOf(Flat(q - p));
    const Vector3 a = p + right * at + Vector3(0, low, 0), b = q + right * at + Vector3(0, low, 0);
    const Vector3 c = q + right * at + Vector3(0, high, 0), d = p + right * at + Vector3(0, high, 0);
    // Outward means away from the centre line, so the sign depends on the side: at = 4 facing
    // outward gives +right, at = -4 facing outward gives -right, and with `outward` false both
    // turn towards the road.
    const Vector3 facing = right * ((at > 0) == outward ? 1.f : -1.f);
    const uint32_t i = m.Add({a, facing, {0, 0}}), j = m.Add({b, facing, {1, 0}}), k = m.Add({c, facing, {1, 1}}),
                   l = m.Add({d, facing, {0, 1}});
    // Counter-clockwise seen from the side it faces.
    if (glm::dot(glm::cross(b - a, c - a), facing) > 0) {
        m.Triangle(i, j, k);
        m.Triangle(i, k, l);
    } else {
        m.Triangle(i, k, j);
        m.Triangle(i, l, k);
    }
}

using Cut = RoadCut;

Cut CutOf(const RoadNetwork& roads, size_t s) { return SegmentCut(roads, s); }

// The cut end of segment `s` at `node`: its two corners, left then right seen from the node.
void EndCorners(const RoadNetwork& roads, size_t s, size_t node, std::vector<Vector3>& out) {
    const RoadSegment& seg = roads.segments()[s];
    const Cut cut = CutOf(roads, s);
    const bool atFrom = seg.from == node;
    const Vector3 end = atFrom ? cut.start : cut.end;
    // Taken from this node outwards whichever way the segment was entered in the network, so that
    // left and right mean the same for all roads at the node. Outline relies on that when it pairs
    // corners.
    const Vector3 away = Flat(atFrom ? cut.end - cut.start : cut.start - cut.end);
    const Vector3 right = RightOf(away);
    const float hw = seg.width() / 2;
    out.push_back(end - right * hw);
    out.push_back(end + right * hw);
}

// The convex hull of points seen from above (Andrew's monotone chain), counter-clockwise.
std::vector<Vector3> Hull(std::vector<Vector3> p) {
    // The chain needs its points in order of x, then z; both sweeps below depend on it.
    std::sort(p.begin(), p.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Too few points for an area come back as they are, and Junction drops any outline under three
    // corners.
    if (p.size() < 3) return p;
    const auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    // The two sweeps together can hold more than p.size() points for a while, so there is room for
    // twice as many.
    std::vector<Vector3> h(2 * p.size());
    size_t k = 0;
    // First sweep, west to east, builds the southern side. A point that makes no left turn is
    // popped, which also removes duplicates and points on a straight edge.
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 1e-6f) --k;
        h[k++] = p[i];
    }
    // Second sweep, back from east to west, builds the northern side. `t` stops it from popping
    // the points the first sweep settled.
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(h[k - 2], h[k - 1], p[i - 1]) <= 1e-6f) --k;
        h[k++] = p[i - 1];
    }
    // The second sweep ends on the point the first began with, so the repeat is dropped.
    h.resize(k - 1);
    return h;
}

std::vector<Vector3> Outline(const RoadNetwork& roads, size_t node) {
    const auto& at = roads.SegmentsAt(node);
    // A dead end, or two roads that meet straight on, leaves no gap to fill: the asphalt strips
    // already reach the node.
    if (at.size() < 2 || JunctionReach(roads, node) <= 0) return {};
    std::vector<Vector3> corners;
    for (size_t s : at) EndCorners(roads, s, node, corners);
    // A bend's outer corner: where the two roads' edges, carried on, meet.
    if (at.size() == 2) {
        // Corners 0 and 1 are the first road's left and right, 2 and 3 the second's. Seen from the
        // node, the left edge of one road carries on into the right edge of the other, so the
        // pairs are 0 with 3 and 1 with 2. Both pairs are tried without asking which is the outer
        // one, as Hull discards a point that falls inside.
        for (int side = 0; side < 2; ++side) {
            const Vector3 p = corners[side], q = corners[2 + (1 - side)];
            const Vector3 dp = glm::normalize(Flat(p - (side == 0 ? corners[1] : corners[0]))),
                          dq = glm::normalize(Flat(q - (side == 0 ? corners[2] : corners[3])));
            // The edges run at right angles to the cut ends, towards the node.
            const Vector3 ep(-dp.z, 0, dp.x), eq(-dq.z, 0, dq.x);
            const float det = ep.x * eq.z - ep.z * eq.x;
            // Parallel edges never meet, and dividing by a determinant near zero would throw the
            // corner far away.
            if (std::fabs(det) < 1e-4f) continue;
            const Vector3 d = q - p;
            // Solves p + ep * t = q + eq * s for t, by crossing both sides with eq so that s drops
            // out.
            const float t = (d.x * eq.z - d.z * eq.x) / det;
            const Vector3 meet = p + ep * t;
            // In a sharp bend the edges meet far out and would draw a long spike. With 8 m roads
            // the reach is 5 m and the limit 15 m; a right-angled bend meets about 5.7 m out and
            // is kept.
            if (glm::length(Flat(meet - roads.nodes()[node].position)) < 3 * JunctionReach(roads, node))
                corners.push_back(meet);
        }
    }
    return Hull(corners);
}

void Junction(MeshData& m, const RoadNetwork& roads, size_t node) {
    const std::vector<Vector3> hull = Outline(roads, node);
    if (hull.size() < 3) return;
    // The average of a convex outline's corners lies inside it, so a fan of triangles from there
    // covers the patch without folding over.
    Vector3 centre(0.f);
    for (const Vector3& v : hull) centre += v;
    centre /= static_cast<float>(hull.size());
    centre.y = roads.nodes()[node].position.y;
    for (size_t i = 0; i < hull.size(); ++i) {
        Vector3 a = hull[i], b = hull[(i + 1) % hull.size()];
        a.y = b.y = centre.y;
        // Texture coordinates come from the world position, one repeat per 4 m, so neighbouring
        // triangles of the fan agree along their shared edges.
        UpTriangle(m, centre, a, b, {centre.x / 4, centre.z / 4}, {a.x / 4, a.z / 4}, {b.x / 4, b.z / 4});
    }
}

// Lines painted along the segment at `offset` from the centre; dashed or solid.
void Line(MeshData& m, const Cut& cut, float offset, bool dashed) {
    const Vector3 along = cut.end - cut.start;
    const float length = glm::length(Flat(along));
    if (length < 1e-3f) return;
    if (!dashed) {
        Strip(m, cut.start, cut.end, offset - kLineWidth / 2, offset + kLineWidth / 2, kMarkingLift);
        return;
    }
    // Starts half a gap in and drops a dash that would not fit whole: over 20 m the dashes lie at
    // 3 to 6 and 12 to 15, and the next, from 21, is left out.
    for (float t = kGap / 2; t + kDash <= length; t += kDash + kGap) {
        const Vector3 p = cut.start + along * (t / length), q = cut.start + along * ((t + kDash) / length);
        Strip(m, p, q, offset - kLineWidth / 2, offset + kLineWidth / 2, kMarkingLift);
    }
}

void Markings(RoadMeshes& out, const RoadNetwork& roads, size_t s) {
    const RoadSegment& seg = roads.segments()[s];
    const Cut cut = CutOf(roads, s);
    const float hw = seg.width() / 2;
    if (seg.speed == SpeedClass::Yard) return;
    // Four lanes or more get a solid double line in the middle and dashes between lanes going the
    // same way; two or three get one dashed centre line; a single lane has edge lines only.
    if (seg.lanes >= 4) {
        Line(out.markings, cut, -0.15f, false);
        Line(out.markings, cut, 0.15f, false);
        for (int lane = 1; lane < seg.lanes / 2; ++lane) {
            Line(out.markings, cut, -seg.laneWidth * float(lane), true);
            Line(out.markings, cut, seg.laneWidth * float(lane), true);
        }
    } else if (seg.lanes >= 2) {
        Line(out.markings, cut, 0, true);
    }
    Line(out.markings, cut, -(hw - kEdgeInset), false);
    Line(out.markings, cut, hw - kEdgeInset, false);
}

// A painted arrow in a lane, its foot at `foot`, pointing `forward`, with a head for each way it
// shows: straight on, and a branch to the left or the right.
void Arrow(MeshData& m, Vector3 foot, Vector3 forward, bool straight, bool left, bool right) {
    // Shaft and head together are 2.6 + 0.9 = 3.5 m, which kArrowLength in JunctionArrows must
    // match for the tip to end up where it is meant to.
    constexpr float kShaft = 2.6f, kHalf = 0.08f, kHead = 0.9f, kHeadHalf = 0.4f, kBranchAt = 1.6f, kBranch = 0.8f;
    const Vector3 side = RightOf(forward), up(0, kMarkingLift, 0);
    foot.y = 0;
    // Without a way straight on, the shaft stops at 1.6 + 0.08 = 1.68 m, flush with the far edge
    // of the branch.
    const Vector3 top = foot + forward * (straight ? kShaft : kBranchAt + kHalf);
    Strip(m, foot, top, -kHalf, kHalf, kMarkingLift);
    if (straight)
        UpTriangle(m, top - side * kHeadHalf + up, top + side * kHeadHalf + up, top + forward * kHead + up);
    for (float way : {-1.f, 1.f}) {
        if (!(way < 0 ? left : right)) continue;
        const Vector3 from = foot + forward * kBranchAt, tip = from + side * (way * kBranch);
        // For a left branch the offsets run from 0 to -0.8, that is backwards; UpTriangle still
        // turns the faces up.
        Strip(m, from - forward * kHalf, from + forward * kHalf, 0, way * kBranch, kMarkingLift);
        UpTriangle(m, tip - forward * kHeadHalf + up, tip + forward * kHeadHalf + up, tip + side * (way * kHead) + up);
    }
}

// Arrows in the lanes that come to a junction, a little before it, showing the ways on from there:
// with two lanes coming in, the inner one keeps straight or turns left, the outer straight or right.
void JunctionArrows(MeshData& m, const RoadNetwork& roads, size_t s) {
    constexpr float kBefore = 10, kArrowLength = 3.5f;
    const RoadSegment& seg = roads.segments()[s];
    if (seg.speed == SpeedClass::Yard || seg.bridge) return;
    const Cut cut = CutOf(roads, s);
    for (size_t node : {seg.from, seg.to}) {
        const RoadNode& n = roads.nodes()[node];
        if (n.junction != JunctionKind::Crossing && n.junction != JunctionKind::Tee) continue;
        const Vector3 end = node == seg.to ? cut.end : cut.start, start = node == seg.to ? cut.start : cut.end;
        const float length = glm::length(Flat(end - start));
        // Leaves out approaches under 18.5 m: the arrow takes the stretch from 13.5 to 10 m before
        // the cut, and 5 m more must remain behind it.
        if (length < kBefore + kArrowLength + 5) continue;
        const Vector3 forward = glm::normalize(Flat(end - start)), side = RightOf(forward);
        bool straight = false, left = false, right = false;
        for (size_t other : roads.SegmentsAt(node)) {
            if (other == s) continue;
            const RoadSegment& o = roads.segments()[other];
            const Vector3 away = glm::normalize(Flat(roads.nodes()[o.from == node ? o.to : o.from].position - n.position));
            // Within about 45 degrees of forward counts as straight on, and this is tested first,
            // so a road at 40 degrees is not also a turn. Anything else counts as a turn unless it
            // doubles back to within 30 degrees of the way the lane came.
            if (glm::dot(away, forward) > 0.7f)
                straight = true;
            else if (glm::dot(away, side) > 0.5f)
                right = true;
            else if (glm::dot(away, side) < -0.5f)
                left = true;
        }
        const int lanes = std::max(1, seg.lanes / 2);
        const Vector3 at = end - forward * (kBefore + kArrowLength);
        // Lane 0 lies next to the centre line and the count goes outwards to the right. A single
        // lane is both inner and outer, so it shows every way on; where nothing goes straight on,
        // each lane shows all the turns there are.
        for (int lane = 0; lane < lanes; ++lane) {
            const bool inner = lane == 0, outer = lane == lanes - 1;
            const bool ahead = straight || (!inner && !outer);
            Arrow(m, at + side * (seg.laneWidth * (float(lane) + 0.5f)), forward, ahead,
                  left && (inner || !straight), right && (outer || !straight));
        }
    }
}

void Place(RoadMeshes& out, const RoadNetwork& roads, const RoadPlace& place) {
    const RoadSegment& seg = roads.segments()[place.segment];
    const Vector3 a = roads.nodes()[seg.from].position, b = roads.nodes()[seg.to].position;
    const float length = std::max(roads.Length(place.segment), 1e-3f);
    const Vector3 along = (b - a) / length;
    // `place.along` counts from the segment's `from` node, not from its cut end.
    const Vector3 at = a + along * place.along;
    const float hw = seg.width() / 2;
    const float side = place.side == RoadSide::Right ? 1.f : -1.f;
    const auto bar = [&](MeshData& m, float from, float to, float back, float ahead) {
        // Sorting the two offsets lets the cases below multiply by `side` to mirror a shape onto
        // the left.
        Strip(m, at + along * back, at + along * ahead, std::min(from, to), std::max(from, to), kMarkingLift);
    };
    switch (place.kind) {
        case PlaceKind::StopLine:  // across the lanes that come this way
            bar(out.markings, 0.15f * side, (hw - 0.2f) * side, -0.2f, 0.2f);
            break;
        case PlaceKind::PedestrianCrossing:  // zebra stripes across the whole road
            // Stripes and gaps are half a metre each: a road 8 m wide gets seven, starting at
            // -3.5, -2.5 and so on up to 2.5.
            for (float x = -hw + 0.5f; x + 0.5f <= hw - 0.3f; x += 1.f) bar(out.markings, x, x + 0.5f, -1.5f, 1.5f);
            break;
        case PlaceKind::BusStop:  // a yellow box along the kerb
        case PlaceKind::TaxiRank:
        case PlaceKind::ParkingBay: {
            const float inner = (hw - 2.8f) * side, outer = (hw - 0.35f) * side;
            // Half lengths, so the boxes are 14 m, 20 m and 5 m long, centred on the place.
            const float half = place.kind == PlaceKind::BusStop ? 7.f : place.kind == PlaceKind::TaxiRank ? 10.f : 2.5f;
            bar(out.yellow, inner - 0.1f * side, inner + 0.1f * side, -half, half);
            bar(out.yellow, outer - 0.1f * side, outer + 0.1f * side, -half, half);
            bar(out.yellow, inner, outer, -half, -half + 0.2f);
            bar(out.yellow, inner, outer, half - 0.2f, half);
            break;
        }
        case PlaceKind::LoadingDock:
            bar(out.yellow, (hw - 3.5f) * side, (hw - 0.3f) * side, -1.8f, -1.6f);
            bar(out.yellow, (hw - 3.5f) * side, (hw - 0.3f) * side, 1.6f, 1.8f);
            break;
    }
}

void Pavements(MeshData& m, const RoadNetwork& roads, size_t s) {
    const RoadSegment& seg = roads.segments()[s];
    if (seg.ring || seg.bridge || seg.barriers || seg.speed == SpeedClass::Yard) return;
    const Cut cut = CutOf(roads, s);
    const float hw = seg.width() / 2;
    for (float side : {-1.f, 1.f}) {
        const float kerb = hw * side, outer = (hw + kPavementWidth) * side;
        // Three faces per side: the kerb towards the road, the walking surface, and the drop
        // behind it. They stop at the cuts, which leaves the junction itself open.
        Wall(m, cut.start, cut.end, kerb, 0, kKerbHeight, false);
        Strip(m, cut.start, cut.end, std::min(kerb, outer), std::max(kerb, outer), kKerbHeight);
        Wall(m, cut.start, cut.end, outer, 0, kKerbHeight, true);
    }
}

// A roundabout's island: a raised disc with its kerb, which the traffic goes round.
void Island(MeshData& m, const RoadNode& n) {
    constexpr int kSides = 32;
    const Vector3 top = n.position + Vector3(0, kKerbHeight, 0);
    for (int i = 0; i < kSides; ++i) {
        const float a0 = 2 * glm::pi<float>() * float(i) / kSides, a1 = 2 * glm::pi<float>() * float(i + 1) / kSides;
        const Vector3 p0(std::cos(a0) * n.radius, 0, std::sin(a0) * n.radius),
            p1(std::cos(a1) * n.radius, 0, std::sin(a1) * n.radius);
        UpTriangle(m, top, top + p0, top + p1);
        // The kerb's face, looking out.
        const Vector3 out = glm::normalize(p0 + p1);
        const uint32_t a = m.Add({n.position + p0, out, {0, 0}}), b = m.Add({n.position + p1, out, {1, 0}}),
                       c = m.Add({top + p1, out, {1, 1}}), d = m.Add({top + p0, out, {0, 1}});
        // Winding is tested against the outward direction, because a face wound the other way
        // would look into the island.
        if (glm::dot(glm::cross(m.vertices[b].position - m.vertices[a].position,
                                m.vertices[c].position - m.vertices[a].position),
                     out) > 0) {
            m.Triangle(a, b, c);
            m.Triangle(a, c, d);
        } else {
            m.Triangle(a, c, b);
            m.Triangle(a, d, c);
        }
    }
}

}  // namespace

RoadCut SegmentCut(const RoadNetwork& roads, size_t s) {
    const RoadSegment& seg = roads.segments()[s];
    const Vector3 a = roads.nodes()[seg.from].position, b = roads.nodes()[seg.to].position;
    const float length = std::max(glm::length(Flat(b - a)), 1e-3f);
    // No cut passes the middle, so the ends of a short segment cannot cross. On 10 m with reaches
    // 6 and 3 the road runs from 5 to 7; with 6 and 6 both cuts fall at 5 and nothing is left,
    // which is why callers check the length.
    const float ra = std::min(JunctionReach(roads, seg.from), length / 2);
    const float rb = std::min(JunctionReach(roads, seg.to), length / 2);
    RoadCut cut{a + (b - a) * (ra / length), b - (b - a) * (rb / length)};
    // A junction is flat at its node's height: a ramp begins where the junction ends, with no step.
    cut.start.y = a.y;
    // The full climb now falls between the cuts, so a ramp is a little steeper than the line from
    // node to node.
    cut.end.y = b.y;
    return cut;
}

float JunctionReach(const RoadNetwork& roads, size_t node) {
    const auto& at = roads.SegmentsAt(node);
    const RoadNode& n = roads.nodes()[node];
    // Comes before the roundabout case, so a node with fewer than two roads never cuts its segment
    // back.
    if (at.size() < 2) return 0;
    float widest = 0;
    for (size_t s : at) widest = std::max(widest, roads.segments()[s].width());
    // The island, then a carriageway as wide as the widest road, then 2 m to spare: radius 10 and
    // width 8 give 20 m.
    if (n.junction == JunctionKind::Roundabout) return n.radius + widest + 2;
    if (at.size() == 2) {
        // Straight on, the two ends meet edge to edge at the node itself.
        const auto dir = [&](size_t s) {
            const RoadSegment& seg = roads.segments()[s];
            const Vector3 other = roads.nodes()[seg.from == node ? seg.to : seg.from].position;
            return glm::normalize(Flat(other - n.position));
        };
        // Both directions point away from the node, so straight on is a dot product near -1; the
        // limit allows a bend of about 2.5 degrees.
        if (glm::dot(dir(at[0]), dir(at[1])) < -0.999f) return 0;
        return widest / 2 + 1;
    }
    return widest / 2 + 2;
}

std::vector<Vector2> JunctionOutline(const RoadNetwork& roads, size_t node) {
    std::vector<Vector2> out;
    for (const Vector3& v : Outline(roads, node)) out.push_back({v.x, v.z});
    return out;
}

MeshData BuildPavements(const RoadNetwork& roads) {
    MeshData m;
    for (size_t s = 0; s < roads.segments().size(); ++s) Pavements(m, roads, s);
    return m;
}

MeshData BuildIslands(const RoadNetwork& roads) {
    MeshData m;
    for (const RoadNode& n : roads.nodes())
        if (n.junction == JunctionKind::Roundabout) Island(m, n);
    return m;
}

RoadMeshes BuildRoadMeshes(const RoadNetwork& roads) {
    RoadMeshes out;
    out.pavements = BuildPavements(roads);
    for (size_t s = 0; s < roads.segments().size(); ++s) {
        const RoadSegment& seg = roads.segments()[s];
        const Cut cut = CutOf(roads, s);
        const float length = glm::length(Flat(cut.end - cut.start));
        // Rounded up, so no piece is longer than kPieceLength: a 50 m run becomes three of about
        // 16.7 m. A run of no length still counts as one piece, which keeps the divisions below
        // valid.
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPieceLength)));
        const float hw = seg.width() / 2;
        for (int i = 0; i < pieces; ++i) {
            const Vector3 p = cut.start + (cut.end - cut.start) * (float(i) / float(pieces));
            const Vector3 q = cut.start + (cut.end - cut.start) * (float(i + 1) / float(pieces));
            // Scaled by the lane width, and starting again from 0 at each piece.
            Strip(out.asphalt, p, q, -hw, hw, 0, seg.laneWidth);
        }
        Markings(out, roads, s);
        JunctionArrows(out.markings, roads, s);
    }
    // Patches go into the same mesh as the strips, so road and junction together make one driven
    // surface.
    for (size_t n = 0; n < roads.nodes().size(); ++n) Junction(out.asphalt, roads, n);
    for (const RoadPlace& p : roads.places()) Place(out, roads, p);
    out.islands = BuildIslands(roads);
    for (const RoadArea& a : roads.areas()) {
        // An area lies square to the axes, with size.x along X and size.y along Z.
        const Vector3 half(a.size.x / 2, 0, a.size.y / 2), down(0, -kYardDrop, 0);
        const Vector3 c = a.centre + down;
        UpTriangle(out.yards, c + Vector3(-half.x, 0, -half.z), c + Vector3(half.x, 0, -half.z),
                   c + Vector3(half.x, 0, half.z), {0, 0}, {a.size.x / 4, 0}, {a.size.x / 4, a.size.y / 4});
        UpTriangle(out.yards, c + Vector3(-half.x, 0, -half.z), c + Vector3(half.x, 0, half.z),
                   c + Vector3(-half.x, 0, half.z), {0, 0}, {a.size.x / 4, a.size.y / 4}, {0, a.size.y / 4});
    }
    return out;
}

std::optional<float> HeightFromAbove(const MeshData& mesh, float x, float z, float low, float high) {
    std::optional<float> best;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
        // Twice the triangle's signed area on plan. Upright faces such as kerbs come to nearly
        // zero and are skipped, as they have no single height at a point.
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        if (std::fabs(d) < 1e-9f) continue;
        // u, v and 1 - u - v are the weights of a, b and c. With a, b, c at (0,0), (4,0), (0,4) on
        // plan, the point (1,1) gives d = 16, u = 0.5 and v = 0.25, so the height is half of a's
        // plus a quarter of each of the others'.
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        // The small tolerance keeps a point on an edge shared by two triangles from being missed
        // by both.
        if (u < -1e-5f || v < -1e-5f || u + v > 1 + 1e-5f) continue;
        const float y = u * a.y + v * b.y + (1 - u - v) * c.y;
        // The highest surface between `low` and `high` wins, so a caller can look beneath a deck
        // by setting `high` under it. Nothing in range gives an empty result.
        if (y >= low && y <= high && (!best || y > *best)) best = y;
    }
    return best;
}

bool CoversFromAbove(const MeshData& mesh, float x, float z) { return HeightFromAbove(mesh, x, z).has_value(); }

}  // namespace wt
