// Street furniture: lamps along every pavement, benches and shelters at the bus stops, bins, and the
// poles of the traffic lights at the stop lines. All of it stands on the pavements, so none of it is
// solid (the levels bring their own working lights).
#include "world/road_meshes.h"
#include "world/town_builder.h"
#include "world/town_palette.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kLampSpacing = 25;

Box Around(Vector3 a, Vector3 b, float half, float y0, float y1) {
    return {{std::min(a.x, b.x) - half, y0, std::min(a.z, b.z) - half}, {std::max(a.x, b.x) + half, y1, std::max(a.z, b.z) + half}};
}

Facing Towards(Vector3 d) {
    if (std::fabs(d.x) > std::fabs(d.z)) return d.x > 0 ? Facing::East : Facing::West;
    return d.z > 0 ? Facing::North : Facing::South;
}

bool HasPavements(const RoadSegment& s) { return !(s.ring || s.bridge || s.barriers || s.speed == SpeedClass::Yard); }

// A lamp on the pavement at `foot`, its arm reaching over the road along `in`.
void Lamp(TownMeshes& m, Vector3 foot, Vector3 in) {
    m.Block(Around(foot, foot, 0.09f, 0, 6.6f), palette::kMetal, 0, true);
    const Vector3 tip = foot + in * 1.4f;
    m.Block(Around(foot, tip, 0.06f, 6.4f, 6.55f), palette::kMetal, 0, true);
    m.Block(Around(tip, tip, 0.25f, 6.3f, 6.5f), palette::kMetal, 0, true);
    m.Block(Around(tip, tip, 0.2f, 6.26f, 6.3f), palette::kLampLight, 0, false);
}

void Bin(TownMeshes& m, Vector3 at) {
    m.Block(Around(at, at, 0.28f, 0.15f, 1.0f), palette::kLeaves[1], 0.08f, true);
    m.Block(Around(at, at, 0.31f, 1.0f, 1.08f), palette::kMetal, 0.08f, true);
}

// A bench along the road with a shelter's roof and back over it.
void Shelter(TownMeshes& m, Vector3 kerb, Vector3 along, Vector3 out) {
    const Vector3 seat = kerb + out * 1.9f;
    m.Block(Around(seat - along * 1.0f, seat + along * 1.0f, 0.25f, 0.55f, 0.65f), palette::kDoor, 0, true);
    m.Block(Around(seat - along * 0.9f, seat + along * 0.9f, 0.05f, 0.15f, 0.55f), palette::kMetal, 0, true);
    const Vector3 back = kerb + out * 2.35f;
    m.Block(Around(back - along * 2.0f, back + along * 2.0f, 0.04f, 0.4f, 2.4f), palette::kShopGlass, 0, false);
    const Vector3 roof = kerb + out * 1.7f;
    m.Block(Around(roof - along * 2.2f, roof + along * 2.2f, 0.75f, 2.5f, 2.62f), palette::kWhite, 0.05f, true);
    for (float s : {-2.0f, 2.0f}) m.Block(Around(back + along * s, back + along * s, 0.05f, 0.15f, 2.5f), palette::kMetal);
}

// A traffic light's pole at the kerb, its lamps towards the traffic that stops at the line.
void SignalPole(TownMeshes& m, Vector3 foot, Vector3 facing) {
    m.Block(Around(foot, foot, 0.1f, 0, 3.0f), palette::kMetal, 0, true);
    const Box head = Around(foot, foot, 0.22f, 2.5f, 3.7f);
    m.Block(head, palette::kDarkTrim, 0.04f, true);
    const Facing f = Towards(facing);
    const Color lamps[3] = {palette::kSignalGreen, palette::kSignalAmber, palette::kSignalRed};
    for (int i = 0; i < 3; ++i) {
        const float y = 2.6f + 0.37f * float(i);
        m.Panel(head, f, 0.12f, 0.32f, y, y + 0.28f, 0.02f, lamps[i]);
    }
}

}  // namespace

void StreetFurniture(TownBuilder& t) {
    const RoadNetwork& roads = t.roads;
    TownMeshes& m = t.meshes();
    const TownMeshes::SmallParts small(m);
    for (size_t s = 0; s < roads.segments().size(); ++s) {
        const RoadSegment& seg = roads.segments()[s];
        if (!HasPavements(seg)) continue;
        const Vector3 a = roads.nodes()[seg.from].position, b = roads.nodes()[seg.to].position;
        const float length = roads.Length(s);
        if (length < 1) continue;
        Vector3 along = b - a;
        along.y = 0;
        along = glm::normalize(along);
        const Vector3 right(along.z, 0, -along.x);
        const float start = JunctionReach(roads, seg.from) + 4, end = length - JunctionReach(roads, seg.to) - 4;
        int count = 0;
        for (float side : {-1.f, 1.f})
            for (float u = start + (side > 0 ? kLampSpacing / 2 : 0); u <= end; u += kLampSpacing, ++count) {
                const Vector3 foot = a + along * u + right * (side * (seg.width() / 2 + 0.5f)) + Vector3(0, kKerbHeight, 0);
                Lamp(m, foot, -right * side);
                if (count % 3 == 1) Bin(m, foot + along * 1.5f + right * (side * 1.2f));
            }
    }
    for (const RoadPlace& p : roads.places()) {
        const RoadSegment& seg = roads.segments()[p.segment];
        if (!HasPavements(seg)) continue;
        const Vector3 a = roads.nodes()[seg.from].position, b = roads.nodes()[seg.to].position;
        Vector3 along = b - a;
        along.y = 0;
        along = glm::normalize(along);
        const float side = p.side == RoadSide::Right ? 1.f : -1.f;
        const Vector3 out = Vector3(along.z, 0, -along.x) * side;
        const Vector3 kerb = roads.PlacePosition(p) + Vector3(0, kKerbHeight, 0);
        if (p.kind == PlaceKind::BusStop) Shelter(m, kerb, along, out);
        // The traffic that stops here drives on its right: from `from` on the right side, from `to` on the left.
        if (p.kind == PlaceKind::StopLine) SignalPole(m, kerb + out * 0.6f, along * -side);
    }
}

}  // namespace wt
