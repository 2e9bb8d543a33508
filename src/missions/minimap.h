#pragma once
// A small map of the town in a corner of the HUD: every road of the road
// network, the player's vehicle, its current goal (where the guidance arrow
// points) and the way there along the roads, drawn brighter. The way is
// worked out again when the goal changes and when the vehicle leaves it.
//
// Built on Awake under its object (a RectTransform): one thin picture per
// road, a dot for the goal and one for the vehicle, none of which takes the
// pointer. A road file it cannot read is logged, naming the file and the
// entry, and the map stays empty.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "world/road_network.h"

#include <optional>
#include <string>
#include <vector>

namespace wt {

class Image;
class RectTransform;
class Transform;

class Minimap : public Component {
public:
    std::string roads = "world/roads.json";  // content path
    Vector2 centre{0.f, -70.f};              // the world's (x, z) at the map's middle, metres
    float scale = 0.33f;                     // canvas pixels per metre
    Color roadColor{0.78f, 0.8f, 0.82f, 0.9f};
    Color routeColor{0.25f, 0.9f, 0.45f, 1.f};
    Color vehicleColor{1.f, 1.f, 1.f, 1.f};
    Color goalColor{1.f, 0.6f, 0.1f, 1.f};

    // The roads on the way to the goal now, as indices of the network's segments.
    const std::vector<size_t>& route() const { return route_; }
    // Where a world position lands on the map, canvas pixels from its middle.
    Vector2 OnMap(const Vector3& world) const;

    static void Describe(TypeInfo<Minimap>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    RectTransform* Dot(const char* name, const Color& colour, float size);
    size_t NearestNode(const Vector3& world) const;
    void Reroute(size_t from, size_t to);

    std::optional<RoadNetwork> network_;
    std::vector<Ref<Image>> roadImages_;
    Ref<RectTransform> vehicleDot_, goalDot_;
    std::vector<size_t> route_;
    size_t routeFrom_ = SIZE_MAX, routeTo_ = SIZE_MAX;
};

}  // namespace wt
