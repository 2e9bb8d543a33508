#pragma once
// Builds what carries the roads off the ground on Awake, from the road
// network file (see raised_roads.h): the ramps' retaining walls, the decks and
// their piers and the barriers along them, drawn by colour, and one static
// collider with the driven surface, so a vehicle climbs the ramp, crosses
// the deck and comes down the other side. A file it cannot read is logged,
// naming the file and the entry, and nothing is built.
#include "platform/core/component.h"

#include <string>

namespace wt {

class RoadStructures : public Component {
public:
    std::string roads = "world/roads.json";  // content path

    // Whether Awake built the structures.
    bool built() const { return built_; }

    static void Describe(TypeInfo<RoadStructures>& t);

protected:
    void Awake() override;

private:
    bool built_ = false;
};

}  // namespace wt
