#pragma once
// Lays the concrete barriers along both edges of every road on the ground
// that the road network marks with `barriers` (the ring road), from junction
// to junction so side roads stay open: drawn, and one box collider a run, so
// a vehicle that drifts off the ring's lanes meets concrete. The raised roads'
// barriers belong to RoadStructures. A file it cannot read is logged, naming
// the file and the entry, and nothing is laid.
#include "platform/core/component.h"

#include <string>

namespace wt {

class RoadBarriers : public Component {
public:
    std::string roads = "world/roads.json";  // content path

    // How many barrier runs Awake laid.
    int runs() const { return runs_; }

    static void Describe(TypeInfo<RoadBarriers>& t);

protected:
    void Awake() override;

private:
    int runs_ = 0;
};

}  // namespace wt
