// The districts' set pieces, laid round each yard on the side away from the road that runs onto it.
#include "world/town_builder.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// The yard's bounds on the ground in world coordinates. `in` is a 2D vector whose y component
// means world z, and it points from the road towards the yard's far side.
struct Yard {
    float x0, z0, x1, z1;
    Vector2 in;  // the way the road runs onto the yard (one of the four axes)
};

// Takes the direction from the first segment at the area's node, looking from its other end to the
// node. A road from (0, -100) to (0, 0) gives d = (0, 100), so `in` is (0, 1). An area with no
// road keeps the default (0, 1).
Yard YardOf(const RoadNetwork& roads, const RoadArea& a) {
    Yard y{a.centre.x - a.size.x / 2, a.centre.z - a.size.y / 2, a.centre.x + a.size.x / 2, a.centre.z + a.size.y / 2,
           {0, 1}};
    const auto& at = roads.SegmentsAt(a.node);
    if (!at.empty()) {
        const RoadSegment& s = roads.segments()[at.front()];
        const Vector3 p = roads.nodes()[s.from == a.node ? s.to : s.from].position, q = roads.nodes()[a.node].position;
        const Vector2 d(q.x - p.x, q.z - p.z);
        // Snaps a slanting road to its longer axis; an exact diagonal counts as running along z.
        // The other functions rely on exactly one component being non-zero.
        y.in = std::fabs(d.x) > std::fabs(d.y) ? Vector2(d.x > 0 ? 1.f : -1.f, 0) : Vector2(0, d.y > 0 ? 1.f : -1.f);
    }
    return y;
}

// A strip `depth` deep just beyond the yard's far side (seen from the road), `gap` metres out, `span` wide at its middle.
Box Beyond(const Yard& y, float gap, float depth, float span, float shift = 0) {
    // `shift` goes into both centres, but each branch below uses just the one across the road's
    // direction, so it slides the strip sideways and leaves the gap alone. With `in` = (0, 1), z1
    // = 20, gap 2 and depth 24, the strip covers z 22 to 46. Its height is zero, so a caller that
    // uses it as a solid sets max.y first.
    const float cx = (y.x0 + y.x1) / 2 + shift, cz = (y.z0 + y.z1) / 2 + shift;
    if (y.in.y > 0) return {{cx - span / 2, 0, y.z1 + gap}, {cx + span / 2, 0, y.z1 + gap + depth}};
    if (y.in.y < 0) return {{cx - span / 2, 0, y.z0 - gap - depth}, {cx + span / 2, 0, y.z0 - gap}};
    if (y.in.x > 0) return {{y.x1 + gap, 0, cz - span / 2}, {y.x1 + gap + depth, 0, cz + span / 2}};
    return {{y.x0 - gap - depth, 0, cz - span / 2}, {y.x0 - gap, 0, cz + span / 2}};
}

// The face of a box beyond the yard that looks back at it.
Facing Back(const Yard& y) {
    if (y.in.y > 0) return Facing::South;
    if (y.in.y < 0) return Facing::North;
    return y.in.x > 0 ? Facing::West : Facing::East;
}

// The length over which FaceWindows and Panel positions run on this face, so half of it is the
// middle.
float FaceWidth(const Box& b, Facing f) { return f == Facing::North || f == Facing::South ? b.size().x : b.size().z; }

void Hospital(TownBuilder& t, const Yard& y) {
    // The front is at most 56 m wide. The height must be set before Solid, which stores a copy of
    // the box as the collider.
    Box main = Beyond(y, 2, 24, std::min(y.x1 - y.x0, 56.f));
    main.max.y = 16;
    // A refused main block ends the hospital here, so the wing can't stand without it.
    if (!t.Solid(SolidKind::Building, "hospital", main)) return;
    TownMeshes& m = t.meshes();
    m.Block(main, palette::kWhite, 0.4f);
    const Facing f = Back(y);
    const float w = FaceWidth(main, f);
    Facade face;
    // The storeys add up to 3.6 + 4 * 3.0 = 15.6 m, which fits under the 16 m roof.
    face.floors = 5, face.groundHeight = 3.6f, face.floorHeight = 3.0f, face.style = 2;
    FaceWindows(m, main, f, face, true, w / 2);
    // A glazed entrance 6 m wide. At 0.07 it lies just in front of the door that FaceWindows drew
    // at 0.06 and covers it.
    m.Panel(main, f, w / 2 - 3, w / 2 + 3, 0, 3.2f, 0.07f, palette::kShopGlass);
    // The red cross high on the front.
    m.Panel(main, f, w / 2 - 0.6f, w / 2 + 0.6f, 12.4f, 15.4f, 0.1f, palette::kSignalRed);
    // The cross's bar is centred at 13.9 m like its upright, and both stand out 0.1, clear of the
    // window glass.
    m.Panel(main, f, w / 2 - 1.5f, w / 2 + 1.5f, 13.3f, 14.5f, 0.1f, palette::kSignalRed);
    // The roof slab starts 0.05 m below the wall's top and overhangs it by 0.2 m, so the two share
    // no face that would flicker.
    m.Block({main.min + Vector3(-0.2f, 16 - 0.05f, -0.2f), main.max + Vector3(0.2f, 0.5f, 0.2f)}, palette::kConcrete);
    // The gap of 26 is the main block's gap of 2 plus its depth of 24, so the wing starts at its
    // back wall. The shift moves it 8 m off the middle.
    Box wing = Beyond(y, 26, 14, 30, -8);
    wing.max.y = 10;
    if (t.Solid(SolidKind::Building, "hospital", wing)) m.Block(wing, palette::kWalls[6], 0.3f);
}

void Container(TownBuilder& t, float x, float z, int level, bool alongX, int colour) {
    // Half length, half width and full height: a box 12.2 by 2.44 by 2.6 m. Level 1 therefore
    // spans heights 2.6 to 5.2, resting on level 0.
    const float hl = 6.1f, hw = 1.22f, h = 2.6f;
    const Box c = alongX ? Box{{x - hl, h * float(level), z - hw}, {x + hl, h * float(level + 1), z + hw}}
                         : Box{{x - hw, h * float(level), z - hl}, {x + hw, h * float(level + 1), z + hl}};
    if (!t.Solid(SolidKind::Container, "container", c)) return;
    t.meshes().Block(c, palette::kContainers[colour % 5], 0.05f);
    // The doors' dark seam on the end.
    const Facing end = alongX ? Facing::East : Facing::North;
    const float w = alongX ? 2 * hw : 2 * hw;
    t.meshes().Panel(c, end, w / 2 - 0.04f, w / 2 + 0.04f, c.min.y + 0.1f, c.max.y - 0.1f, 0.03f, palette::kDarkTrim);
}

void FreightYard(TownBuilder& t, const Yard& y, const RoadArea& area) {
    // The seed is fixed, so the yard doesn't vary between runs. The order of draws is part of the
    // layout: one for a stack's height, then one for each container's colour, drawn even when
    // Solid refuses that container.
    TownRandom rng(7);
    // Stacks beyond the far side and along the sides.
    const Box strip = Beyond(y, 2, 14, y.x1 - y.x0);
    const bool alongX = y.in.y != 0;
    // Two rows with 3.2 m between centres, which leaves 0.76 m between their sides. Containers
    // follow each other every 13 m while a whole one still fits: a 60 m strip takes four, at u =
    // 0, 13, 26 and 39.
    for (int row = 0; row < 2; ++row)
        for (float u = 0; u + 12.2f <= (alongX ? strip.size().x : strip.size().z); u += 13) {
            const float x = alongX ? strip.min.x + u + 6.1f : strip.min.x + 1.5f + float(row) * 3.2f;
            const float z = alongX ? strip.min.z + 1.5f + float(row) * 3.2f : strip.min.z + u + 6.1f;
            const int high = 1 + rng.Below(3);
            for (int level = 0; level < high; ++level) Container(t, x, z, level, alongX, rng.Below(5));
        }
    // The warehouse beside the docks, its doors where the docks are.
    std::vector<Vector3> docks;
    for (const RoadPlace& p : t.roads.places())
        if (p.kind == PlaceKind::LoadingDock) {
            const RoadSegment& s = t.roads.segments()[p.segment];
            if (s.to == area.node || s.from == area.node) docks.push_back(t.roads.PlacePosition(p));
        }
    // The stacks above stay even when there are no docks to build a warehouse for.
    if (docks.empty()) return;
    // A dock was accepted only if its segment ends at this node, so there is a segment for front()
    // to return.
    const RoadSegment& s = t.roads.segments()[t.roads.SegmentsAt(area.node).front()];
    // The distance from the kerb, where the docks lie, to half a metre past the pavement's outer
    // edge. A road 8 m wide with its pavement ending 6 m from the centre line gives 6 - 4 + 0.5 =
    // 2.5 m.
    const float edge = PavementEdge(s) - s.width() / 2 + 0.5f;
    const Vector3 road = t.roads.nodes()[area.node].position;
    const float side = docks.front().x > road.x ? 1.f : -1.f;
    float z0 = docks.front().z, z1 = z0;
    for (const Vector3& d : docks) z0 = std::min(z0, d.z), z1 = std::max(z1, d.z);
    // The hall starts 6 m before the first dock but at least 0.3 m clear of the yard, and ends 12
    // m past the last. Docks at z 40 and 50 with y.z1 = 38 give 38.3 to 62. The zero x bounds are
    // filled in below.
    Box hall{{0, 0, std::max(z0 - 6, y.z1 + 0.3f)}, {0, 9, z1 + 12}};
    const float front = docks.front().x + side * edge;
    // The front wall stays at the pavement on either side of the road, and the 30 m of depth runs
    // away from it.
    hall.min.x = side > 0 ? front : front - 30;
    hall.max.x = side > 0 ? front + 30 : front;
    if (!t.Solid(SolidKind::Building, "warehouse", hall)) return;
    TownMeshes& m = t.meshes();
    m.Block(hall, palette::kWalls[6], 0.3f);
    m.Block({hall.min + Vector3(-0.2f, 9 - 0.05f, -0.2f), hall.max + Vector3(0.2f, 0.4f, 0.2f)}, palette::kDarkTrim);
    const Facing f = side > 0 ? Facing::West : Facing::East;
    m.Panel(hall, f, 0.5f, hall.size().z - 0.5f, 6.2f, 6.8f, 0.04f, palette::kHazard);
    for (const Vector3& d : docks) {
        // Keeps each door at least 2 m from the wall's ends, so its frame, 1.9 m to either side,
        // stays on the wall. In the example above the dock at z 40 gives u = 1.7, which becomes 2.
        const float u = std::clamp(d.z - hall.min.z, 2.0f, hall.size().z - 2.0f);
        m.Panel(hall, f, u - 1.9f, u + 1.9f, 0, 4.2f, 0.03f, palette::kHazard);
        m.Panel(hall, f, u - 1.6f, u + 1.6f, 0, 3.9f, 0.06f, palette::kMetal);
    }
}

void BuildingSite(TownBuilder& t, const Yard& y) {
    TownMeshes& m = t.meshes();
    // Only the footprint of this box is used; the heights come from `storey`.
    Box frame = Beyond(y, 3, 24, 24);
    const float storey = 3.5f;
    const Vector3 lo = frame.min, hi = frame.max;
    // Columns on a three by three grid, slabs on five floors, the top two floors bare columns.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Centres lie half a column in from the edges, at 0.4, 12 and 23.6 m along a 24 m
            // side, so the outer columns end flush with the footprint.
            const float x = lo.x + 0.4f + float(i) * (hi.x - lo.x - 0.8f) / 2, z = lo.z + 0.4f + float(j) * (hi.z - lo.z - 0.8f) / 2;
            const Box column{{x - 0.4f, 0, z - 0.4f}, {x + 0.4f, storey * 7, z + 0.4f}};
            if (t.Solid(SolidKind::Frame, "tower frame", column)) m.Block(column, palette::kConcrete);
        }
    // The slabs' tops lie at 3.5 to 17.5 m, below the columns' 24.5 m. They are drawn without
    // going through Solid and so add no collider.
    for (int k = 1; k <= 5; ++k)
        m.Block({{lo.x - 0.3f, storey * float(k) - 0.3f, lo.z - 0.3f}, {hi.x + 0.3f, storey * float(k), hi.z + 0.3f}},
                palette::kConcrete);
    const Vector3 c = frame.centre();
    const Box core{{c.x - 2.5f, 0, c.z - 2.5f}, {c.x + 2.5f, storey * 7 + 1, c.z + 2.5f}};
    if (t.Solid(SolidKind::Frame, "tower frame", core)) m.Block(core, palette::kWalls[8]);
    // A tower crane beside it, its jib over the yard.
    const Box mast{{hi.x + 3, 0, c.z - 1}, {hi.x + 5, 38, c.z + 1}};
    // The mast is the crane's one solid. If it is refused, the jib and the counterweight are left
    // out with it.
    if (t.Solid(SolidKind::Frame, "crane", mast)) {
        m.Block(mast, palette::kHazard);
        m.Block({{mast.min.x - 0.5f, 38, c.z - 0.8f}, {mast.max.x + 0.5f, 40, c.z + 0.8f}}, palette::kHazard);
        // Against `in`, so the jib reaches back over the yard. For `in` = (0, 1) it runs 36 m
        // towards negative z.
        const Vector2 jib = -y.in * 36.f;
        const Vector3 p(mast.centre().x, 39.2f, c.z);
        // The jib may point either way along its axis, so min and max sort its ends; across the
        // axis just the half metre of thickness remains.
        m.Block({{std::min(p.x, p.x + jib.x) - 0.5f, 38.6f, std::min(p.z, p.z + jib.y) - 0.5f},
                 {std::max(p.x, p.x + jib.x) + 0.5f, 39.6f, std::max(p.z, p.z + jib.y) + 0.5f}},
                palette::kHazard);
        // The shorter arm runs a third as far, 12 m, the other way, and the concrete counterweight
        // hangs under its end.
        m.Block({{std::min(p.x, p.x - jib.x / 3) - 0.6f, 38.6f, std::min(p.z, p.z - jib.y / 3) - 0.6f},
                 {std::max(p.x, p.x - jib.x / 3) + 0.6f, 39.6f, std::max(p.z, p.z - jib.y / 3) + 0.6f}},
                palette::kHazard);
        m.Block({{p.x - jib.x / 3 - 1.2f, 36.5f, p.z - jib.y / 3 - 1.2f}, {p.x - jib.x / 3 + 1.2f, 38.6f, p.z - jib.y / 3 + 1.2f}},
                palette::kConcrete);
    }
    // Site fencing round the yard and the frame, open where the road comes in.
    const float x0 = std::min(y.x0, frame.min.x) - 1.2f, x1 = std::max(y.x1, mast.max.x) + 1.2f;
    // The fence's rectangle takes in the yard, the frame and the crane's mast, with 1.2 m to
    // spare.
    const float z0 = std::min(y.z0, frame.min.z) - 1.2f, z1 = std::max(y.z1, frame.max.z) + 1.2f;
    const auto fence = [&](Vector2 a, Vector2 b) {
        const float length = glm::length(b - a);
        // Panels are 4 m long and the last is cut to fit: a 50 m side gets thirteen, the last 2 m
        // long. Stopping 0.1 m early avoids a sliver left by rounding.
        for (float u = 0; u < length - 0.1f; u += 4) {
            const Vector2 p = a + (b - a) * (u / length), q = a + (b - a) * (std::min(u + 4, length) / length);
            const Box panel{{std::min(p.x, q.x) - 0.08f, 0, std::min(p.y, q.y) - 0.08f},
                            {std::max(p.x, q.x) + 0.08f, 2.2f, std::max(p.y, q.y) + 0.08f}};
            // A refused panel leaves a gap, which is how the entrance opens where the road crosses
            // the line. The rest of the side still goes up.
            if (!t.Solid(SolidKind::Wall, "site fence", panel)) continue;
            m.Block(panel, palette::kWhite, 0, true);
            // A coloured band from 0.3 to 0.7 m (2.2 - 1.5), 0.05 m proud of the panel on both
            // sides.
            m.Block({panel.min + Vector3(-0.05f, 0.3f, -0.05f), panel.max + Vector3(0.05f, -1.5f, 0.05f)}, palette::kAwnings[0]);
        }
    };
    fence({x0, z0}, {x1, z0});
    fence({x1, z0}, {x1, z1});
    fence({x1, z1}, {x0, z1});
    fence({x0, z1}, {x0, z0});
}

void Depot(TownBuilder& t, const Yard& y) {
    TownMeshes& m = t.meshes();
    Box shed = Beyond(y, 2, 22, std::min(y.x1 - y.x0 - 10, 44.f));
    shed.max.y = 9;
    // Unlike the hospital, a refused shed doesn't end the function: the fuel station is still
    // tried.
    if (t.Solid(SolidKind::Building, "depot shed", shed)) {
        m.Block(shed, palette::kWalls[1], 0.3f);
        m.GableRoof(shed, 3, y.in.y == 0, palette::kRoofs[1], palette::kWalls[1]);
        const Facing f = Back(y);
        const float w = FaceWidth(shed, f);
        for (int i = 0; i < 3; ++i) {
            // Doors sit in the middle of three equal parts: on a 44 m front at about 7.3, 22 and
            // 36.7.
            const float u = w * (float(i) + 0.5f) / 3;
            m.Panel(shed, f, u - 3.3f, u + 3.3f, 0, 5.8f, 0.03f, palette::kHazard);
            m.Panel(shed, f, u - 3, u + 3, 0, 5.5f, 0.06f, palette::kMetal);
        }
    }
    // The fuel station at the fuel dock: a canopy on four posts over two pump islands, a kiosk behind.
    for (const RoadPlace& p : t.roads.places()) {
        if (p.kind != PlaceKind::LoadingDock) continue;
        const RoadSegment& s = t.roads.segments()[p.segment];
        const Vector3 kerb = t.roads.PlacePosition(p);
        const Vector3 a = t.roads.nodes()[s.from].position, b = t.roads.nodes()[s.to].position;
        if (std::fabs(a.x - b.x) > 0.01f) continue;  // laid beside a north-south road
        const Vector3 yardCentre((y.x0 + y.x1) / 2, 0, (y.z0 + y.z1) / 2);
        // The loop sees the docks of the whole network; this keeps those within 120 m of this
        // yard's middle.
        if (glm::length(kerb - yardCentre) > 120) continue;
        const float side = kerb.x > a.x ? 1.f : -1.f;
        // The canopy begins 1 m past the pavement and is 16 m deep, away from the road. For a road
        // at x = 100 with its pavement edge at 6 and the dock to the east, it covers 107 to 123.
        const float near = a.x + side * (PavementEdge(s) + 1), far = near + side * 16;
        const float x0 = std::min(near, far), x1 = std::max(near, far);
        for (float px : {x0 + 1.5f, x1 - 1.5f})
            for (float pz : {kerb.z - 8, kerb.z + 8}) {
                const Box post{{px - 0.25f, 0, pz - 0.25f}, {px + 0.25f, 5.2f, pz + 0.25f}};
                if (t.Solid(SolidKind::Frame, "fuel canopy", post)) m.Block(post, palette::kWhite);
            }
        // The roof rests on the posts' tops at 5.2 m and is only drawn; the posts and pumps below
        // carry the colliders.
        m.Block({{x0, 5.2f, kerb.z - 10}, {x1, 6.0f, kerb.z + 10}}, palette::kWhite, 0.2f);
        m.Block({{x0 - 0.05f, 5.3f, kerb.z - 10.05f}, {x1 + 0.05f, 5.7f, kerb.z + 10.05f}}, palette::kAwnings[1]);
        for (float pz : {kerb.z - 4, kerb.z + 4}) {
            const Box pump{{(x0 + x1) / 2 - 0.6f, 0, pz - 1.5f}, {(x0 + x1) / 2 + 0.6f, 1.8f, pz + 1.5f}};
            if (t.Solid(SolidKind::Frame, "fuel pump", pump)) m.Block(pump, palette::kAwnings[1], 0.1f);
        }
        // The kiosk is 8 m deep and stands 3 m behind the canopy on either side of the road: at x1
        // + 3, or at x0 - 11 so that it ends at x0 - 3.
        const float k0 = side > 0 ? x1 + 3 : x0 - 11;
        Box kiosk{{k0, 0, kerb.z - 6}, {k0 + 8, 3.8f, kerb.z + 6}};
        if (t.Solid(SolidKind::Building, "fuel kiosk", kiosk)) {
            m.Block(kiosk, palette::kWhite, 0.2f);
            Facade face;
            face.floors = 1, face.shop = true, face.awning = palette::kAwnings[1];
            // The front is 12 m wide, so a door at 6 is in the middle, and it faces the pumps and
            // the road.
            FaceWindows(m, kiosk, side > 0 ? Facing::West : Facing::East, face, true, 6);
        }
    }
}

}  // namespace

void DistrictSetPieces(TownBuilder& t) {
    for (const RoadArea& a : t.roads.areas()) {
        const Yard y = YardOf(t.roads, a);
        // Pieces are chosen by the area's exact id; an area with another id gets none.
        if (a.id == "hospital")
            Hospital(t, y);
        else if (a.id == "freight-yard")
            FreightYard(t, y, a);
        else if (a.id == "building-site")
            BuildingSite(t, y);
        else if (a.id == "depot")
            Depot(t, y);
    }
}

}  // namespace wt
