/*
 * Turns a road network into the solids and meshes of a town. Straight streets become axis-aligned
 * lines, the rectangles they close in become blocks, and each block is filled as a park, as
 * gardens with detached houses or as unbroken rows of buildings. PlanTown runs this in order:
 * blocks first, then the park, then the fire station, then the filling. Each block draws from a
 * random generator seeded by its own corner, so an extra or missing draw changes what comes later
 * in that block but not in its neighbours. Builders register a collider through Solid first, and
 * draw the thing only if that succeeds.
 */
#include "world/town_plan.h"

#include "world/road_meshes.h"
#include "world/town_builder.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace wt {
namespace {

constexpr float kNarrowLane = 3.3f;  // lanes this narrow or less are the residential ones

// An axis-aligned street line: which coordinate it holds (x for north-south streets), where, and from..to.
struct Line {
    bool northSouth;
    float at, from, to, edge;  // edge: how far its pavements reach from the centre line
    // Points into the network's own segment list, so a Line must not outlive the network or a
    // change to its segments.
    const RoadSegment* segment;
};

// Besides the kinds skipped here, a slanting street is dropped too, since neither coordinate
// matches within 1 cm. No block can therefore be bounded by one, though OnRoadsOrYards still keeps
// buildings off it. The min and max make from <= to whichever way the segment was drawn.
std::vector<Line> StreetLines(const RoadNetwork& roads) {
    std::vector<Line> lines;
    for (const RoadSegment& s : roads.segments()) {
        if (s.ring || s.bridge || s.speed == SpeedClass::Yard) continue;
        const Vector3 a = roads.nodes()[s.from].position, b = roads.nodes()[s.to].position;
        if (std::fabs(a.x - b.x) < 0.01f)
            lines.push_back({true, a.x, std::min(a.z, b.z), std::max(a.z, b.z), PavementEdge(s), &s});
        else if (std::fabs(a.z - b.z) < 0.01f)
            lines.push_back({false, a.z, std::min(a.x, b.x), std::max(a.x, b.x), PavementEdge(s), &s});
    }
    return lines;
}

// The widest pavement edge of the streets covering [from, to] along the line at `at`, or a negative
// number when the streets leave a gap.
float Covered(const std::vector<Line>& lines, bool northSouth, float at, float from, float to, bool& narrow) {
    // Gathers the streets overlapping the stretch, then walks them by start while `reached` marks
    // how far they cover without a break. For a stretch 0..100, pieces 0..40 and 40..100 reach 100
    // and pass; if the second began at 45 it would lie beyond 40.01 and the result is -1. Pieces
    // that merely touch an end are left out.
    std::vector<const Line*> on;
    for (const Line& l : lines)
        if (l.northSouth == northSouth && std::fabs(l.at - at) < 0.01f && l.to > from && l.from < to) on.push_back(&l);
    std::sort(on.begin(), on.end(), [](const Line* a, const Line* b) { return a->from < b->from; });
    float reached = from, edge = 0;
    // Holds only if every street on the stretch is narrow; one wider piece clears it. After a
    // return of -1 the value means nothing, and FindBlocks then drops the block.
    narrow = !on.empty();
    for (const Line* l : on) {
        if (l->from > reached + 0.01f) return -1;
        reached = std::max(reached, l->to);
        edge = std::max(edge, l->edge);
        narrow = narrow && l->segment->laneWidth <= kNarrowLane;
    }
    return reached + 0.01f >= to ? edge : -1;
}

// Lays a grid through the distinct street coordinates and tests every cell between neighbouring
// ones; a cell is a block only when streets cover all four of its sides.
std::vector<TownBlock> FindBlocks(const RoadNetwork& roads) {
    const std::vector<Line> lines = StreetLines(roads);
    // The sets sort the coordinates and remove exact duplicates. Two that differ by a few
    // millimetres both stay, but the sliver between them fails the 12 m test below.
    std::set<float> xs, zs;
    for (const Line& l : lines) (l.northSouth ? xs : zs).insert(l.at);
    const std::vector<float> x(xs.begin(), xs.end()), z(zs.begin(), zs.end());
    std::vector<TownBlock> blocks;
    for (size_t j = 0; j + 1 < z.size(); ++j)
        for (size_t i = 0; i + 1 < x.size(); ++i) {
            TownBlock b{x[i], z[j], x[i + 1], z[j + 1]};
            bool nw, ne, ns, nn;
            const float w = Covered(lines, true, b.x0, b.z0, b.z1, nw), e = Covered(lines, true, b.x1, b.z0, b.z1, ne);
            const float s = Covered(lines, false, b.z0, b.x0, b.x1, ns), n = Covered(lines, false, b.z1, b.x0, b.x1, nn);
            if (w < 0 || e < 0 || s < 0 || n < 0) continue;
            // Each side moves in by the widest pavement edge along it, so the inner ground is
            // clear of the pavement for the side's whole length. With streets at x 0 and 80 and
            // edges of 6 and 5, it runs from 6 to 75.
            b.inner[0] = b.x0 + w, b.inner[1] = b.z0 + s, b.inner[2] = b.x1 - e, b.inner[3] = b.z1 - n;
            if (b.inner[2] - b.inner[0] < 12 || b.inner[3] - b.inner[1] < 12) continue;
            // Both the west and the east street must be narrow all along; the widths of the south
            // and north streets (ns, nn) play no part.
            b.houses = nw && ne;  // the side streets are residential lanes
            blocks.push_back(b);
        }
    return blocks;
}

// The streets whose ground floors are shops: the avenue and every street with a bus stop or the taxi rank.
std::set<std::string> MainStreets(const RoadNetwork& roads) {
    // Kept by name and not by segment, so one stop anywhere on a street makes shops along all the
    // segments that share its name.
    std::set<std::string> names;
    for (const RoadSegment& s : roads.segments())
        if (s.speed == SpeedClass::Avenue) names.insert(s.name);
    for (const RoadPlace& p : roads.places())
        if (p.kind == PlaceKind::BusStop || p.kind == PlaceKind::TaxiRank)
            names.insert(roads.segments()[p.segment].name);
    return names;
}

// The name of the street along a block's side (0 west, 1 south, 2 east, 3 north).
std::string StreetAlong(const RoadNetwork& roads, const TownBlock& b, int side) {
    // Looks up the street at the middle of the side, so where differently named segments meet
    // along it, the one passing the midpoint names the whole side.
    const bool ns = side == 0 || side == 2;
    const float at = side == 0 ? b.x0 : side == 1 ? b.z0 : side == 2 ? b.x1 : b.z1;
    const float mid = ns ? (b.z0 + b.z1) / 2 : (b.x0 + b.x1) / 2;
    for (const Line& l : StreetLines(roads))
        if (l.northSouth == ns && std::fabs(l.at - at) < 0.01f && l.from <= mid && l.to >= mid) return l.segment->name;
    return {};
}

// Indexed by the side numbers of StreetAlong and Row::side, so the order must stay west, south,
// east, north.
const Facing kFront[4] = {Facing::West, Facing::South, Facing::East, Facing::North};

// A row of lots along one side of a block: where its fronts stand and how far along it runs.
struct Row {
    int side;
    float front, from, to;  // front: the coordinate of the fronts; from..to along the street
    float inward;           // +1 when the block lies towards larger coordinates
};

// Measures setback and depth from the front into the block; min and max put the corners in order
// when inward is -1. With front 75, inward -1, setback 5 and depth 8, the box spans 62 to 70. Its
// height is zero, so callers set max.y before using it as a solid.
Box LotBox(const Row& r, float u0, float u1, float depth, float setback = 0) {
    const float f = r.front + r.inward * setback, back = f + r.inward * depth;
    const float a = std::min(f, back), c = std::max(f, back);
    if (r.side == 0 || r.side == 2) return {{a, 0, u0}, {c, 0, u1}};
    return {{u0, 0, a}, {u1, 0, c}};
}

bool AlongX(const Row& r) { return r.side == 1 || r.side == 3; }

// Splits from..to into lots between `low` and `high` metres wide.
std::vector<std::pair<float, float>> Lots(TownRandom& rng, float from, float to, float low, float high) {
    std::vector<std::pair<float, float>> lots;
    float u = from;
    // An empty or negative stretch gives no lots, which happens to side rows when the end rows
    // take up a shallow block.
    while (to - u > 0.1f) {
        float w = rng.Range(low, high);
        // The last lot swallows a remainder too small to stand alone, so it can be wider than
        // `high`, and narrower than `low` when little is left. With low 9 the limit is 5.4 m: if
        // 20 m remain and 15 is drawn, the 5 m left over joins it and the lot is 20 m wide.
        if (to - (u + w) < low * 0.6f) w = to - u;
        lots.push_back({u, u + w});
        u += w;
    }
    return lots;
}

void Roof(TownMeshes& m, const Box& body, bool pitched, bool ridgeAlongX, TownRandom& rng) {
    if (pitched) {
        Box eaves = body;
        eaves.min -= Vector3(0.35f, 0, 0.35f), eaves.max += Vector3(0.35f, 0, 0.35f);
        // Measured across the ridge, as the roof's rise follows from it: 10 m gives 4 m, and from
        // 12.5 m on the cap of 5 m holds.
        const float span = ridgeAlongX ? body.size().z : body.size().x;
        const Color roof = palette::kRoofs[rng.Below(3)];
        // The eaves slab starts 1 cm below the wall top, so no gap shows between them, and ends 20
        // cm above it, where the gable then begins.
        m.Block({eaves.min + Vector3(0, body.size().y - 0.01f, 0), eaves.max + Vector3(0, 0.2f, 0)}, roof);
        Box top = eaves;
        top.max.y += 0.2f;
        m.GableRoof(top, std::min(span * 0.4f, 5.f), ridgeAlongX, roof, roof);
        return;
    }
    const Box cap{{body.min.x - 0.2f, body.max.y - 0.05f, body.min.z - 0.2f},
                  {body.max.x + 0.2f, body.max.y + 0.45f, body.max.z + 0.2f}};
    m.Block(cap, rng.Chance(0.5f) ? palette::kTrim : palette::kDarkTrim, 0.1f);
    m.Block({{body.min.x + 0.3f, cap.max.y - 0.2f, body.min.z + 0.3f}, {body.max.x - 0.3f, cap.max.y - 0.1f, body.max.z - 0.3f}},
            palette::kFlatRoof);
    // Only roofs over 8 m both ways get the box on top, which leaves a margin round its 3 by 2.4
    // m. The size is tested first, so small roofs use up no random draw here.
    if (body.size().x > 8 && body.size().z > 8 && rng.Chance(0.6f)) {
        const Vector3 c = body.centre();
        m.Block({{c.x - 1.5f, cap.max.y - 0.1f, c.z - 1.2f}, {c.x + 1.5f, cap.max.y + 2.2f, c.z + 1.2f}},
                palette::kConcrete, 0.2f);
    }
}

// One town building on its lot, worked out before any is built so each knows its neighbours.
struct TownLot {
    Box body;
    Facade facade;
    Color wall;
    bool pitched = false;
    bool clear = false;  // off the roads and yards
};

// Settles size and looks without building anything. The random draws follow the order of these
// lines, so moving one reshuffles the block.
TownLot PlanLot(const RoadNetwork& roads, const Row& r, float u0, float u1, float depth, bool shop, TownRandom& rng) {
    TownLot lot;
    lot.body = LotBox(r, u0, u1, depth);
    Facade& f = lot.facade;
    f.floors = shop ? 3 + rng.Below(4) : 2 + rng.Below(4);
    f.shop = shop;
    f.groundHeight = shop ? 4.2f : 3.6f;
    f.style = rng.Below(3);
    f.awning = palette::kAwnings[rng.Below(4)];
    // Gives the flat box from LotBox its height: the ground floor, then one floorHeight for each
    // floor above it.
    lot.body.max.y = f.groundHeight + float(f.floors - 1) * f.floorHeight;
    lot.wall = palette::kWalls[rng.Below(9)];
    lot.pitched = !shop && rng.Chance(0.45f);
    // Compares the footprint only; TownRows uses the result to decide how tall this lot counts for
    // its neighbours.
    lot.clear = !OnRoadsOrYards(roads, lot.body);
    return lot;
}

// Builds the lot: body, windows on its front and on every other face that looks onto a street or stands
// higher than its neighbour (`low`, `high`: the neighbours' heights at the row's two ends, 0 for none), roof.
void BuildLot(TownBuilder& t, const TownBlock& blk, const Row& r, const TownLot& lot, float low, float high,
              TownRandom& rng) {
    const Box& body = lot.body;
    if (!t.Solid(SolidKind::Building, lot.facade.shop ? "shop" : "building", body)) return;
    TownMeshes& m = t.meshes();
    m.Block(body, lot.wall, 0.25f);
    const float* in = blk.inner;
    const bool x = AlongX(r);
    // A neighbour must be more than half a metre lower before the wall above it gets windows. For
    // a 12 m body, one of 11.7 m leaves the side blank and one of 9 m does not.
    const float h = body.max.y - 0.5f;
    // A face within 0.6 m of the inner edge looks onto a street. Otherwise only the two faces
    // across the row can show, west and east for rows along x, south and north for the rest, so
    // the rear wall stays bare.
    const std::pair<Facing, bool> faces[4] = {
        {Facing::West, std::fabs(body.min.x - in[0]) < 0.6f || (x && low < h)},
        {Facing::South, std::fabs(body.min.z - in[1]) < 0.6f || (!x && low < h)},
        {Facing::East, std::fabs(body.max.x - in[2]) < 0.6f || (x && high < h)},
        {Facing::North, std::fabs(body.max.z - in[3]) < 0.6f || (!x && high < h)}};
    for (const auto& [facing, shown] : faces) {
        if (!shown) continue;
        const bool front = facing == kFront[r.side];
        Facade face = lot.facade;
        // Shop fronts go on the street front only; the other faces of a shop keep its floors and
        // style but get an ordinary ground floor.
        face.shop = face.shop && front;
        const float width = (facing == Facing::North || facing == Facing::South) ? body.size().x : body.size().z;
        FaceWindows(m, body, facing, face, front, width * rng.Range(0.3f, 0.7f));
    }
    Roof(m, body, lot.pitched, x, rng);
}

void TownRows(TownBuilder& t, const TownBlock& b, TownRandom& rng, const std::set<std::string>& main,
              float fireStationWidth) {
    const float* in = b.inner;
    // Indexed by side. The south and north rows run the full width, and the west and east rows fit
    // between them: with inner z from 6 to 86, and depths of 14 south and 15 north, they run from
    // 20 to 71.
    float depth[4];
    for (float& d : depth) d = rng.Range(12, 17);
    const Row rows[4] = {{1, in[1], in[0], in[2], 1},
                         {3, in[3], in[0], in[2], -1},
                         {0, in[0], in[1] + depth[1], in[3] - depth[3], 1},
                         {2, in[2], in[1] + depth[1], in[3] - depth[3], -1}};
    for (const Row& r : rows) {
        const bool shop = main.count(StreetAlong(t.roads, b, r.side)) > 0;
        float from = r.from;
        if (r.side == 1 && fireStationWidth > 0) {
            // The station takes the start of the south row, its doors on the street.
            Box hall = LotBox(r, from, from + fireStationWidth, 18);
            hall.max.y = 8;
            if (t.Solid(SolidKind::Building, "fire station", hall)) {
                TownMeshes& m = t.meshes();
                m.Block(hall, palette::kFireRed, 0.3f);
                // Three equal bays, each with a white panel and a narrower metal one laid over it.
                // A 30 m station has 10 m bays, the first framed from 0.9 to 9.1 and its door from
                // 1.1 to 8.9.
                const float bay = fireStationWidth / 3;
                for (int i = 0; i < 3; ++i) {
                    const float u = bay * float(i);
                    m.Panel(hall, Facing::South, u + 0.9f, u + bay - 0.9f, 0, 5.0f, 0.03f, palette::kWhite);
                    m.Panel(hall, Facing::South, u + 1.1f, u + bay - 1.1f, 0, 4.8f, 0.06f, palette::kMetal);
                }
                m.Panel(hall, Facing::South, 1, fireStationWidth - 1, 5.8f, 7.2f, 0.04f, palette::kWhite);
                // Windows every 3.5 m while 1.5 m still fits before the end: a 30 m front gets
                // eight, starting at 2 and ending with the one at 26.5.
                for (float u = 2; u + 1.5f < fireStationWidth; u += 3.5f)
                    m.Panel(hall, Facing::South, u, u + 1.2f, 6.0f, 7.0f, 0.07f, palette::kGlass);
                Roof(m, hall, false, true, rng);
                // The tower rises from the hall's back corner, within the hall's footprint, and is
                // drawn without a collider of its own.
                const Box tower{{hall.max.x - 5, 0, hall.max.z - 5}, {hall.max.x - 0.5f, 15, hall.max.z - 0.5f}};
                m.Block(tower, palette::kFireRed, 0.3f);
                m.Block({tower.min + Vector3(-0.3f, 15, -0.3f), tower.max + Vector3(0.3f, 0.6f, 0.3f)}, palette::kWhite);
            }
            // Moves on even when the hall was refused, so its stretch of the row then stays empty.
            from += fireStationWidth;
        }
        // The whole row is planned before any of it is built, because BuildLot needs the height of
        // the next lot as well as the previous one.
        std::vector<TownLot> lots;
        for (const auto& [u0, u1] : Lots(rng, from, r.to, 9, 17)) {
            // Lots yields a piece this narrow only when the whole stretch is that short, as beside
            // a fire station that fills nearly all the row.
            if (u1 - u0 < 5) continue;
            // Varies the depth at the back only, so the fronts stay in one line while the rear
            // walls step in and out by up to 2.5 m.
            const float d = r.side == 0 || r.side == 2 ? std::min(depth[r.side], 16.f) : depth[r.side];
            lots.push_back(PlanLot(t.roads, r, u0, u1, d - rng.Range(0, 2.5f), shop, rng));
        }
        // The rows along the block's ends stand against the side rows' ends, a fire station against its neighbour.
        const float endHeight = r.side == 0 || r.side == 2 ? 1e9f : 0.f;
        const float startHeight = r.side == 1 && fireStationWidth > 0 ? 8.f : endHeight;
        // A lot that overlaps a road or yard counts as open ground, so the walls facing it get
        // windows.
        const auto height = [&](size_t i) { return lots[i].clear ? lots[i].body.max.y : 0.f; };
        for (size_t i = 0; i < lots.size(); ++i)
            BuildLot(t, b, r, lots[i], i > 0 ? height(i - 1) : startHeight, i + 1 < lots.size() ? height(i + 1) : endHeight,
                     rng);
    }
}

// Small detached houses in gardens: lawn to the pavement, a hedge with a gap for the path, a tree behind.
void HouseRows(TownBuilder& t, const TownBlock& b, TownRandom& rng) {
    const float* in = b.inner;
    // Leaves the end rows room for the deepest garden: setback up to 7, house up to 9 and a tree 5
    // m behind come to 21 m, so the side rows start beyond them. Raising those ranges means
    // raising this too.
    constexpr float kDepth = 24;
    const Row rows[4] = {{1, in[1], in[0], in[2], 1},
                         {3, in[3], in[0], in[2], -1},
                         {0, in[0], in[1] + kDepth, in[3] - kDepth, 1},
                         {2, in[2], in[1] + kDepth, in[3] - kDepth, -1}};
    TownMeshes& m = t.meshes();
    m.Ground(in[0], in[1], in[2], in[3], 0.03f, palette::kLawn);
    for (const Row& r : rows)
        for (const auto& [u0, u1] : Lots(rng, r.from, r.to, 15, 19)) {
            // A short last lot stays plain lawn.
            if (u1 - u0 < 10) continue;
            // Taking 4 m off the lot and shifting the middle by at most 1 m leaves at least 1 m
            // between the house and each side of its lot.
            const float width = std::min(u1 - u0 - 4, rng.Range(8, 11)), mid = (u0 + u1) / 2 + rng.Range(-1, 1);
            const float setback = rng.Range(5, 7), depth = rng.Range(7, 9);
            Box body = LotBox(r, mid - width / 2, mid + width / 2, depth, setback);
            const int floors = 1 + rng.Below(2);
            body.max.y = 3.0f + float(floors - 1) * 2.8f;
            // A refused house takes its hedge, path and tree with it, and the lot stays lawn.
            if (!t.Solid(SolidKind::Building, "house", body)) continue;
            m.Block(body, palette::kWalls[rng.Below(9)], 0.15f);
            Facade f;
            f.floors = floors, f.groundHeight = 3.0f, f.floorHeight = 2.8f, f.style = rng.Below(2);
            // All four faces get windows, as a detached house has no neighbour against its walls.
            for (Facing face : {Facing::West, Facing::South, Facing::East, Facing::North}) {
                const bool front = face == kFront[r.side];
                FaceWindows(m, body, face, f, front, width / 2 - 0.6f);
            }
            // The ridge normally runs along the street; a one in four chance flips it, turning the
            // gable to the front.
            Roof(m, body, true, AlongX(r) != (rng.Chance(0.25f)), rng);
            // The hedge along the front, with the garden path through its gap.
            const float gapFrom = mid - 0.9f, gapTo = mid + 0.9f;
            // The two hedge pieces on either side of the gap. For a lot from 0 to 16 with its
            // middle at 8 they run 0.3 to 7.1 and 8.9 to 15.7.
            for (const auto& [h0, h1] : {std::pair{u0 + 0.3f, gapFrom}, std::pair{gapTo, u1 - 0.3f}}) {
                Box hedge = LotBox(r, h0, h1, 0.7f, 0.3f);
                hedge.max.y = 0.9f;
                if (t.Solid(SolidKind::Wall, "hedge", hedge)) m.Block(hedge, palette::kHedge, 0.2f);
            }
            // As deep as the setback, so it reaches from the pavement to the house front.
            Box path = LotBox(r, gapFrom + 0.2f, gapTo - 0.2f, setback, 0);
            m.Ground(path.min.x, path.min.z, path.max.x, path.max.z, 0.05f, palette::kPath);
            if (rng.Chance(0.6f)) {
                // With no depth the box shrinks to a point, which gives the tree's place 5 m
                // behind the house whichever way the row faces.
                const Box back = LotBox(r, u0 + 2.5f, u0 + 2.5f, 0, setback + depth + 5);
                Tree(t, back.min.x, back.min.z, rng.Range(5, 8), rng.Below(3));
            }
        }
}

void Park(TownBuilder& t, const TownBlock& b, TownRandom& rng) {
    const float* in = b.inner;
    TownMeshes& m = t.meshes();
    const float cx = (in[0] + in[2]) / 2, cz = (in[1] + in[3]) / 2;
    // The ground layers overlap, so each later one lies 2 cm higher: lawn at 0.03, paths at 0.05,
    // water at 0.07. At equal heights they would flicker through one another.
    m.Ground(in[0], in[1], in[2], in[3], 0.03f, palette::kLawn);
    m.Ground(cx - 1.5f, in[1], cx + 1.5f, in[3], 0.05f, palette::kPath);
    m.Ground(in[0], cz - 1.5f, in[2], cz + 1.5f, 0.05f, palette::kPath);
    m.Ground(cx - 7, cz - 7, cx + 7, cz + 7, 0.05f, palette::kPath);
    m.Ground(cx - 5, cz - 5, cx + 5, cz + 5, 0.07f, palette::kWater);
    // A hedge round it, open where the paths come in.
    const auto hedge = [&](Box h) {
        h.max.y = 1.1f;
        if (t.Solid(SolidKind::Wall, "hedge", h)) m.Block(h, palette::kHedge, 0.25f);
    };
    // Each gap is 6 m wide, centred on a 3 m path. The west and east pieces start 0.8 m in, so
    // they meet the south and north ones at the corners without overlapping.
    hedge({{in[0], 0, in[1]}, {cx - 3, 0, in[1] + 0.8f}});
    hedge({{cx + 3, 0, in[1]}, {in[2], 0, in[1] + 0.8f}});
    hedge({{in[0], 0, in[3] - 0.8f}, {cx - 3, 0, in[3]}});
    hedge({{cx + 3, 0, in[3] - 0.8f}, {in[2], 0, in[3]}});
    hedge({{in[0], 0, in[1] + 0.8f}, {in[0] + 0.8f, 0, cz - 3}});
    hedge({{in[0], 0, cz + 3}, {in[0] + 0.8f, 0, in[3] - 0.8f}});
    hedge({{in[2] - 0.8f, 0, in[1] + 0.8f}, {in[2], 0, cz - 3}});
    hedge({{in[2] - 0.8f, 0, cz + 3}, {in[2], 0, in[3] - 0.8f}});
    // A 9 m grid with each tree moved up to 2 m either way, which breaks up the rows yet keeps
    // neighbours at least 5 m apart.
    for (float x = in[0] + 6; x < in[2] - 4; x += 9)
        for (float z = in[1] + 6; z < in[3] - 4; z += 9) {
            const float px = x + rng.Range(-2, 2), pz = z + rng.Range(-2, 2);
            if (std::fabs(px - cx) < 4.5f || std::fabs(pz - cz) < 4.5f) continue;
            Tree(t, px, pz, rng.Range(6, 10), rng.Below(3));
        }
}

// Whether a box lo..hi seen from above overlaps a convex outline (separating axes).
bool BoxMeetsPolygon(Vector2 lo, Vector2 hi, const std::vector<Vector2>& poly) {
    // An outline with fewer than three points encloses nothing and counts as no overlap. The
    // outline must be convex: a hollow one could be reported as overlapping a box that stands in
    // its hollow.
    if (poly.size() < 3) return false;
    Vector2 pmin = poly[0], pmax = poly[0];
    for (const Vector2& v : poly) pmin = glm::min(pmin, v), pmax = glm::max(pmax, v);
    // Settles the box's own two axes and spares distant outlines the loop over edges. Merely
    // touching is no overlap, here and below.
    if (pmax.x <= lo.x || pmin.x >= hi.x || pmax.y <= lo.y || pmin.y >= hi.y) return false;
    const Vector2 corners[4] = {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    for (size_t i = 0; i < poly.size(); ++i) {
        // The axis is at right angles to the edge. It needs no unit length, since both shapes are
        // projected on the same axis and only compared with each other.
        const Vector2 e = poly[(i + 1) % poly.size()] - poly[i], axis(e.y, -e.x);
        float a0 = 1e30f, a1 = -1e30f, b0 = 1e30f, b1 = -1e30f;
        for (const Vector2& v : poly) a0 = std::min(a0, glm::dot(v, axis)), a1 = std::max(a1, glm::dot(v, axis));
        for (const Vector2& v : corners) b0 = std::min(b0, glm::dot(v, axis)), b1 = std::max(b1, glm::dot(v, axis));
        if (a1 <= b0 || b1 <= a0) return false;
    }
    return true;
}

}  // namespace

// Both the blocks' inner ground and OnRoadsOrYards measure from this, which is why a front
// standing on the inner edge passes the road test.
float PavementEdge(const RoadSegment& segment) { return segment.width() / 2 + kPavementWidth; }

bool OnRoadsOrYards(const RoadNetwork& roads, const Box& box) {
    constexpr float kTouch = 1e-3f;
    // Shrinks the box by 1 mm all round, so a wall flush with a pavement is not taken for an
    // overlap through rounding. From here on the y of a Vector2 is the world's z.
    const Vector2 lo(box.min.x + kTouch, box.min.z + kTouch), hi(box.max.x - kTouch, box.max.z - kTouch);
    const Vector2 c = (lo + hi) * 0.5f, half = (hi - lo) * 0.5f;
    for (const RoadArea& a : roads.areas())
        if (std::fabs(a.centre.x - c.x) < a.size.x / 2 + half.x && std::fabs(a.centre.z - c.y) < a.size.y / 2 + half.y)
            return true;
    for (const RoadSegment& s : roads.segments()) {
        const Vector3 a3 = roads.nodes()[s.from].position, b3 = roads.nodes()[s.to].position;
        const Vector2 a(a3.x, a3.z), b(b3.x, b3.z);
        const float length = glm::length(b - a);
        // A segment without length has no direction, and the division below would fail.
        if (length < 1e-3f) continue;
        const Vector2 d = (b - a) / length, r(d.y, -d.x), m = (a + b) * 0.5f;
        const float hl = length / 2, hw = PavementEdge(s);
        // Separating axes: the box's two and the road's two.
        const Vector2 off = m - c;
        // Each test compares the distance between centres along one axis with the sum of both half
        // extents on it; one axis with a gap is enough to clear the road. The first two use the
        // box's axes, the next two the road's direction d and its normal r.
        if (std::fabs(off.x) >= half.x + std::fabs(d.x) * hl + std::fabs(r.x) * hw) continue;
        if (std::fabs(off.y) >= half.y + std::fabs(d.y) * hl + std::fabs(r.y) * hw) continue;
        if (std::fabs(glm::dot(off, d)) >= hl + half.x * std::fabs(d.x) + half.y * std::fabs(d.y)) continue;
        if (std::fabs(glm::dot(off, r)) >= hw + half.x * std::fabs(r.x) + half.y * std::fabs(r.y)) continue;
        return true;
    }
    for (size_t n = 0; n < roads.nodes().size(); ++n) {
        // A junction's outline lies within three reaches of its node (a bend's outer corner) and a road's
        // half width: far boxes need not work it out.
        const float reach = JunctionReach(roads, n);
        if (reach <= 0) continue;
        const Vector3 at = roads.nodes()[n].position;
        // With a reach of 8 the bound is 34, so a box with a half width of 6 is skipped once its
        // centre is more than 40 m away along x.
        const float bound = 3 * reach + 10;
        if (std::fabs(at.x - c.x) > half.x + bound || std::fabs(at.z - c.y) > half.y + bound) continue;
        if (BoxMeetsPolygon(lo, hi, JunctionOutline(roads, n))) return true;
    }
    return false;
}

TownPlan PlanTown(const RoadNetwork& roads) {
    TownPlan plan;
    plan.blocks = FindBlocks(roads);
    TownBuilder t{roads, plan};
    // The park: the town block furthest north, nearest the middle; the fire station: the one nearest the avenue.
    const auto pick = [&](auto better) {
        int best = -1;
        for (size_t i = 0; i < plan.blocks.size(); ++i)
            if (!plan.blocks[i].houses && !plan.blocks[i].park && (best < 0 || better(plan.blocks[i], plan.blocks[best])))
                best = static_cast<int>(i);
        return best;
    };
    const auto mid = [](const TownBlock& b) { return std::fabs(b.x0 + b.x1 - 0.5f); };
    const int park = pick([&](const TownBlock& a, const TownBlock& b) {
        // North is towards larger z. Edges within 1 cm count as level, and only then does the
        // second measure decide.
        return a.z1 > b.z1 + 0.01f || (std::fabs(a.z1 - b.z1) <= 0.01f && mid(a) < mid(b));
    });
    const auto town = std::count_if(plan.blocks.begin(), plan.blocks.end(), [](const TownBlock& b) { return !b.houses; });
    // Must be set before the station is picked, since that is what keeps both off the same block.
    // The limits leave at least one ordinary town block: two give a station and no park, three
    // give both.
    if (park >= 0 && town >= 3) plan.blocks[park].park = true;
    const int station = pick([&](const TownBlock& a, const TownBlock& b) {
        return a.z0 < b.z0 - 0.01f || (std::fabs(a.z0 - b.z0) <= 0.01f && a.x0 < b.x0);
    });
    if (station >= 0 && town >= 2) plan.blocks[station].fireStation = true;
    const std::set<std::string> main = MainStreets(roads);
    for (const TownBlock& b : plan.blocks) {
        // The seed comes from the corner alone, so a block keeps its random sequence when blocks
        // elsewhere come or go. A corner at x 0, z 80 gives 10480 + 100000 = 110480.
        TownRandom rng(static_cast<uint64_t>(std::lround(b.x0 * 7 + b.z0 * 131 + 100000)));
        if (b.park)
            Park(t, b, rng);
        else if (b.houses)
            HouseRows(t, b, rng);
        else
            TownRows(t, b, rng, main, b.fireStation ? std::min(30.f, b.inner[2] - b.inner[0]) : 0);
    }
    DistrictSetPieces(t);
    StreetFurniture(t);
    RoundaboutIslands(t);
    return plan;
}

}  // namespace wt
