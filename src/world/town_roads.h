#pragma once
// Lays the town's roads in the scene from the road network file: on Awake it
// reads `roads`, builds the asphalt, the markings and the pavements (see
// road_meshes.h) and hangs them under its object as drawn meshes. A file it
// cannot read is logged, naming the file and the entry, and nothing is laid.
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <string>

namespace wt {

class TownRoads : public Component {
public:
    std::string roads = "world/roads.json";  // content path
    Color asphalt{0.23f, 0.24f, 0.26f, 1.f};
    Color markings{0.93f, 0.93f, 0.9f, 1.f};
    Color yellow{0.9f, 0.74f, 0.15f, 1.f};
    Color pavements{0.66f, 0.65f, 0.62f, 1.f};
    Color yards{0.5f, 0.5f, 0.48f, 1.f};
    Color islands{0.36f, 0.55f, 0.3f, 1.f};

    // Whether Awake laid the roads.
    bool laid() const { return laid_; }

    static void Describe(TypeInfo<TownRoads>& t);

protected:
    void Awake() override;

private:
    bool laid_ = false;
};

}  // namespace wt
