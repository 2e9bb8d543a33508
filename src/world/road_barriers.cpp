/*
 * Awake loads the network, walks its segments and, for each one that has barriers and stays on the
 * ground, lays a bar and a box collider on both sides between the segment's cut ends. The drawn
 * bars gather in one set of meshes that is laid after the loop, while each collider gets an object
 * of its own under this one.
 */
#include "world/road_barriers.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "world/cells.h"
#include "world/raised_roads.h"
#include "world/road_meshes.h"
#include "world/town_palette.h"
#include "world/world_parts.h"

#include <fmt/format.h>

#include <cmath>

namespace wt {
namespace {

// Between the asphalt's edge and the barrier: room for the cones of road works on the edge line.
constexpr float kVerge = 0.5f;

}  // namespace

void RoadBarriers::Describe(TypeInfo<RoadBarriers>& t) { t.Field("roads", &RoadBarriers::roads); }

void RoadBarriers::Awake() {
    const auto network = LoadRoadsFor(*this, "RoadBarriers", roads);
    if (!network) return;
    TownMeshes drawn;
    for (size_t s = 0; s < network->segments().size(); ++s) {
        const RoadSegment& seg = network->segments()[s];
        if (!seg.barriers || IsRaised(*network, seg)) continue;
        const RoadCut cut = SegmentCut(*network, s);
        const Vector3 along(cut.end.x - cut.start.x, 0, cut.end.z - cut.start.z);
        const float length = glm::length(along);
        // A segment used up by its junctions has no direction, and the division below would fail.
        if (length < 1e-3f) continue;
        const Vector3 dir = along / length, right(dir.z, 0, -dir.x);
        for (float side : {-1.f, 1.f}) {
            // Centre line of the barrier: on a road 14 m wide it lies 7 + 0.5 + 0.175 = 7.675 m
            // out.
            const Vector3 at = right * (side * (seg.width() / 2 + kVerge + kBarrierWidth / 2));
            Bar(drawn.Of(palette::kConcrete, true), cut.start + at, cut.end + at, kBarrierWidth, 0.05f,
                kBarrierHeight);
            // Its own object, turned along the road: a box's bounds stay tight round a run at any angle.
            GameObject* run = CreateGameObject(fmt::format("Barrier {}", runs_++));
            run->transform()->SetParent(transform(), false);
            run->transform()->localPosition = Vector3((cut.start.x + cut.end.x) * 0.5f, 0, (cut.start.z + cut.end.z) * 0.5f) + at;
            // Yaw from +Z towards +X, because the box below has its length on Z: a run due east
            // (1, 0, 0) turns 90 degrees.
            run->transform()->localRotation = QuaternionFromEuler({0, glm::degrees(std::atan2(dir.x, dir.z)), 0});
            auto* box = run->AddComponent<BoxCollider>();
            box->size = {kBarrierWidth, kBarrierHeight, length};
            // The object sits at height 0, so raising the box by half its height stands it on the
            // ground.
            box->center = {0, kBarrierHeight / 2, 0};
        }
    }
    LayDrawn(*transform(), "Concrete ", drawn, kWorldCellSize);
}

}  // namespace wt
