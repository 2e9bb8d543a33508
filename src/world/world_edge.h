#pragma once
// Lays the land beyond the ring road on Awake (see edge_plan.h): the terrain
// drawn in a few meshes by colour, with one static heightfield collider of the
// same grid; the hedges and trees, drawn by colour, with one mesh collider
// for them all; the fences round the hills' foot and along the lake's shore
// with their collider; and the lake's surface, drawn and not solid. It reads the road network file to keep
// hedges and trees off the roads; a file it cannot read is logged, naming the
// file and the entry, and nothing is laid.
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <string>

namespace wt {

class WorldEdge : public Component {
public:
    std::string roads = "world/roads.json";  // content path
    Color water{0.27f, 0.55f, 0.72f, 0.85f};

    // Whether Awake laid the land.
    bool laid() const { return laid_; }

    static void Describe(TypeInfo<WorldEdge>& t);

protected:
    void Awake() override;

private:
    bool laid_ = false;
};

}  // namespace wt
