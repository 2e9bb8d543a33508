// Parked vehicles stand still wherever they are on the map: the wheel rays
// must read the ground as exactly far from the centre of a wide ground slab
// as at it, or the springs shake a truck parked out at the freight yard.
#include "driving_fixture.h"

#include <algorithm>
#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

struct Spot {
    const char* name;
    bool truck;
    Vector3 at;
};

void PrintTo(const Spot& c, std::ostream* os) { *os << c.name; }

class Parking : public DrivingTest, public ::testing::WithParamInterface<Spot> {};

TEST_P(Parking, StandsStillOnItsSprings) {
    Ground(800);
    const Spot& spot = GetParam();
    VehicleController* v = spot.truck ? Truck(8000, spot.at) : Car(spot.at);
    Seconds(3);  // settles on its springs
    const Vector3 start = v->transform()->position();
    float farthest = 0, springMin = 1, springMax = 0, rollMax = 0;
    for (int i = 0; i < 5 * 60; ++i) {
        Frames();
        farthest = std::max(farthest, glm::length(v->transform()->position() - start));
        springMin = std::min(springMin, v->SuspensionLength(0));
        springMax = std::max(springMax, v->SuspensionLength(0));
        rollMax = std::max(rollMax, std::fabs(v->transform()->right().y));
    }
    EXPECT_LT(farthest, 0.005f);
    EXPECT_LT(springMax - springMin, 0.001f);
    EXPECT_LT(glm::degrees(std::asin(rollMax)), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Spots, Parking,
                         ::testing::Values(Spot{"CarAtTheCentre", false, {0, 0.2f, 0}},
                                           Spot{"CarFarOut", false, {-200, 0.2f, -248}},
                                           Spot{"TruckAtTheCentre", true, {0, 0.32f, 0}},
                                           Spot{"TruckFarOut", true, {-200, 0.32f, -248}},
                                           Spot{"TruckNearTheEdge", true, {350, 0.32f, 330}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
