/*
 * Builds the map once in Awake, then moves and recolours it from Update. World positions go
 * through OnMap to place the dots, and through NearestNode to become the two route ends that
 * Reroute turns into coloured roads. An empty network_ means the load failed, so Update tests it
 * before touching anything else.
 */
#include "missions/minimap.h"

#include "missions/arrow_direction_script.h"
#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

constexpr float kLeastLineWidth = 2;  // canvas pixels, so the narrowest lane still shows

}  // namespace

void Minimap::Describe(TypeInfo<Minimap>& t) {
    t.Field("roads", &Minimap::roads)
        .Field("centre", &Minimap::centre)
        .Field("scale", &Minimap::scale)
        .Field("roadColor", &Minimap::roadColor)
        .Field("routeColor", &Minimap::routeColor)
        .Field("vehicleColor", &Minimap::vehicleColor)
        .Field("goalColor", &Minimap::goalColor);
}

// Drops height; centre.y holds a world z. With the default centre (0, -70) and scale 0.33, world x
// 100, z 30 lands at (33, 33).
Vector2 Minimap::OnMap(const Vector3& world) const {
    // North (+z) is up on the map.
    return Vector2(world.x - centre.x, world.z - centre.y) * scale;
}

RectTransform* Minimap::Dot(const char* name, const Color& colour, float size) {
    GameObject* go = CreateGameObject(name);
    go->transform()->SetParent(transform(), false);
    auto* rect = go->AddComponent<RectTransform>();
    rect->sizeDelta = {size, size};
    auto* image = go->AddComponent<Image>();
    image->color = colour;
    image->raycastTarget = false;
    return rect;
}

void Minimap::Awake() {
    const auto file = Content::Resolve(roads);
    try {
        // Thrown here so that an unresolved path is logged by the same handler as a load error,
        // with network_ left empty.
        if (!file) throw RoadError(Quoted(roads) + ": " + Content::Refusal(roads));
        network_ = RoadNetwork::Load(*file);
    } catch (const RoadError& e) {
        Log::Error("Minimap on {}: {}", gameObject()->Path(), e.what());
        return;
    }
    for (size_t s = 0; s < network_->segments().size(); ++s) {
        const RoadSegment& seg = network_->segments()[s];
        const Vector2 a = OnMap(network_->nodes()[seg.from].position), b = OnMap(network_->nodes()[seg.to].position);
        const Vector2 d = b - a;
        GameObject* go = CreateGameObject(seg.id.c_str());
        go->transform()->SetParent(transform(), false);
        go->transform()->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(d.y, d.x))});
        auto* rect = go->AddComponent<RectTransform>();
        rect->anchoredPosition = (a + b) * 0.5f;
        // One road width is added to the length, half at each end, so roads meeting at a node
        // overlap. At scale 0.33 a road 100 m long and 8 m wide becomes 35.64 by 2.64; a 4 m width
        // gives 1.32 and is raised to 2.
        rect->sizeDelta = {glm::length(d) + seg.width() * scale, std::max(kLeastLineWidth, seg.width() * scale)};
        auto* image = go->AddComponent<Image>();
        image->color = roadColor;
        image->raycastTarget = false;
        // One entry per segment in the same order: Reroute uses a segment's index to find its
        // picture.
        roadImages_.emplace_back(image);
    }
    goalDot_ = Dot("Goal", goalColor, 12);
    vehicleDot_ = Dot("Vehicle", vehicleColor, 10);
}

// Compares squared ground distances, which order the same as real ones. A tie keeps the lower
// index, and an empty node list gives 0.
size_t Minimap::NearestNode(const Vector3& world) const {
    size_t best = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0; i < network_->nodes().size(); ++i) {
        const Vector3 d = network_->nodes()[i].position - world;
        const float distance = d.x * d.x + d.z * d.z;
        if (distance < bestDistance) bestDistance = distance, best = i;
    }
    return best;
}

void Minimap::Reroute(size_t from, size_t to) {
    // Update calls this every frame, so the search and repaint run only when an end's nearest node
    // changes.
    if (from == routeFrom_ && to == routeTo_) return;
    routeFrom_ = from;
    routeTo_ = to;
    route_.clear();
    const std::vector<size_t> nodes = network_->Route(from, to);
    // Route gives nodes but the pictures belong to segments, so each pair of neighbouring nodes is
    // matched to the first segment joining them, whichever way round it is stored.
    for (size_t i = 1; i < nodes.size(); ++i)
        for (size_t s : network_->SegmentsAt(nodes[i - 1])) {
            const RoadSegment& seg = network_->segments()[s];
            if (seg.from == nodes[i] || seg.to == nodes[i]) {
                route_.push_back(s);
                break;
            }
        }
    for (size_t s = 0; s < roadImages_.size(); ++s)
        if (Image* image = roadImages_[s].Get())
            image->color = std::find(route_.begin(), route_.end(), s) != route_.end() ? routeColor : roadColor;
}

void Minimap::Update() {
    if (!network_) return;
    const VehicleController* vehicle = VehicleController::ActivePlayer();
    RectTransform* vehicleDot = vehicleDot_.Get();
    RectTransform* goalDot = goalDot_.Get();
    if (vehicleDot) vehicleDot->gameObject()->SetActive(vehicle != nullptr);
    const ArrowDirectionScript* arrow = ArrowDirectionScript::instance.Get();
    const Transform* goal = arrow && arrow->isActiveAndEnabled() ? arrow->target.Get() : nullptr;
    if (goalDot) goalDot->gameObject()->SetActive(goal != nullptr);
    if (!vehicle) return;
    const Vector3 at = vehicle->transform()->position();
    if (vehicleDot) vehicleDot->anchoredPosition = OnMap(at);
    if (!goal) {
        // The same pair the fields start with, so this returns at once until a goal has been
        // routed.
        Reroute(SIZE_MAX, SIZE_MAX);
        return;
    }
    if (goalDot) goalDot->anchoredPosition = OnMap(goal->position());
    Reroute(NearestNode(at), NearestNode(goal->position()));
}

}  // namespace wt
