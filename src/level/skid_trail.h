#pragma once
// The marks that sliding tyres leave on the road, as one mesh: each wheel
// that slides lays a dark strip from where it was to where it is, and a
// wheel that grips again ends its strip. The oldest strips give way once
// there are `most` of them, so a long drift costs no more than a short one.
#include "platform/core/math.h"
#include "platform/render/mesh_data.h"

#include <deque>
#include <vector>

namespace wt {

class SkidTrail {
public:
    explicit SkidTrail(size_t wheels, size_t most = 400, float width = 0.22f);

    // Where wheel `wheel` touches the ground now, and whether it slides there. True when a strip was laid.
    bool Step(size_t wheel, const Vector3& contact, bool sliding);
    // Every strip as flat quads a hair above the ground, in `colour`.
    MeshData Mesh(const Color& colour) const;
    size_t strips() const { return strips_.size(); }

private:
    struct Strip {
        Vector3 from, to;
    };
    struct Wheel {
        bool sliding = false;
        Vector3 last{0.f};
    };
    std::vector<Wheel> wheels_;
    std::deque<Strip> strips_;
    size_t most_;
    float width_;
};

}  // namespace wt
