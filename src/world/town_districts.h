#pragma once
// Builds the solid town round the roads on Awake, from the road network file:
// the buildings of every block, the park and the fire station, the districts'
// set pieces round the yards and the furniture along the pavements (see
// town_plan.h). Drawn as a few meshes per cell of the ground, with a box collider for each
// solid and a collider along the kerbs, so a wheel feels the step. A file it
// cannot read is logged, naming the file and the entry, and nothing is built.
#include "platform/core/component.h"

#include <string>

namespace wt {

class TownDistricts : public Component {
public:
    std::string roads = "world/roads.json";  // content path

    // Whether Awake built the town.
    bool built() const { return built_; }

    static void Describe(TypeInfo<TownDistricts>& t);

protected:
    void Awake() override;

private:
    bool built_ = false;
};

}  // namespace wt
