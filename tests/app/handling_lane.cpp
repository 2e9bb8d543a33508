/*
 * Measures how a shipped vehicle drives by running the real game headless on a flat test lane. The
 * constructor writes a scene into a temporary folder, starts the game and calls Reset, which loads
 * the scene, finds the vehicle and any trailer, and lets them settle. Each measurement then resets
 * again, sets the controller's inputs and steps frames while it samples speed, pose or wheel
 * contact. Since the measurements use vehicle_ and body_ directly, they need a lane whose error_
 * is empty. Measure gathers the main figures in one go.
 */
#include "handling_lane.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"
#include "platform/system/application.h"
#include "platform/vehicle/vehicle_controller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>

namespace wt {
namespace {

// Turns sideways acceleration in m/s² into g for the cornering figures.
constexpr float kG = 9.81f;
// Time here is counted in frames of this length, not read from a clock, so the figures hold only
// while game_.Frame() advances the game by the same step.
constexpr float kFrame = 1.f / 60;

// Degrees between two directions seen from above.
float FlatAngle(const Vector3& a, const Vector3& b) {
    // Rounding can push the cosine of two equal directions just past 1, where acos gives NaN,
    // hence the clamp. The result runs from 0 to 180 and does not tell left from right.
    const float cos = glm::dot(glm::normalize(Vector3(a.x, 0, a.z)), glm::normalize(Vector3(b.x, 0, b.z)));
    return glm::degrees(std::acos(std::clamp(cos, -1.f, 1.f)));
}

// The lane runs along +Z from its south end, with the few objects the
// vehicles' own components point at (nothing is drawn or played). A
// semi-trailer stands with its kingpin in the tractor's fifth wheel, so the
// level's hitch takes it at the first step.
std::string LaneScene(const std::string& prefab, const std::string& trailer, const std::string& extra) {
    std::ostringstream s;
    // The box is a metre thick and centred at -0.5, so the road surface lies at height 0 and
    // reaches 500 m each way. The vehicle starts at z -400, which leaves 900 m ahead of it. The
    // object names matter, because the hitch component refers to them by path.
    s << R"({"objects": [
  {"name": "Lane", "position": [0, -0.5, 0], "components": [{"type": "BoxCollider", "size": [1000, 1, 1000]}]},
  {"name": "GameManager"},
  {"name": "Canvas", "children": [{"name": "GameCanvas", "children": [
    {"name": "Confetti1"}, {"name": "Confetti2"},
    {"name": "HUD", "children": [{"name": "FireJoystick", "components": [{"type": "RectTransform"}, {"type": "Joystick"}]}]},
    {"name": "CompletePanel", "children": [{"name": "Cash", "children": [
      {"name": "Cash1"}, {"name": "Cash2"}, {"name": "Cash3"}, {"name": "Cash4"}, {"name": "Cash5"}]}]}]}]},
  {"name": "Rig", "children": [
    {"name": "Tutorial", "active": false},
    {"name": "CutScene", "active": false, "components": [{"type": "CutSceneCamera"}]},
    {"name": "Texts", "components": [{"type": "Text"}],
     "children": [{"name": "Line1", "components": [{"type": "Text"}]}, {"name": "Line2", "components": [{"type": "Text"}]}]},
)";
    if (!trailer.empty())
        s << R"(    {"prefab": "prefabs/world/)" << trailer << R"(", "name": "Trailer", "position": [0, 0.32, -405.6]},
)";
    s << R"(    {"prefab": "prefabs/vehicles/)" << prefab
      << R"(", "name": "Vehicle", "active": true, "position": [0, 0.4, -400])";
    // Without a trailer the hitch component is left out as well, since its references would have
    // nothing to point at.
    if (!trailer.empty())
        s << R"(,
     "components": [{"type": "AttachTrailerController", "trailerRb": "/Rig/Trailer",
      "AttachPointCar": "/Rig/Vehicle/HitchPoint", "AttachPointTrailer": "/Rig/Trailer/Kingpin",
      "Particles": "/Rig/Trailer/Marker", "Tutorial": "/Rig/Tutorial", "CutScene": "/Rig/CutScene",
      "Text1": "/Rig/Texts/Line1", "Text2": "/Rig/Texts/Line2", "TextObject": "/Rig/Texts"}])";
    // Closes the vehicle, the children of Rig and Rig itself. `extra` joins the top-level list, so
    // it must be one or more JSON objects separated by commas, with no comma at either end.
    s << R"(}]})" << (extra.empty() ? "" : ",\n  " + extra) << R"(
]})";
    return s.str();
}

// The running test, so that lanes of tests that CTest runs side by side never share a folder.
std::string TestName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    return info ? std::string(info->test_suite_name()) + "." + info->name() : std::string();
}

}  // namespace

HandlingLane::HandlingLane(const std::string& prefab, const std::string& trailer, const std::string& extra) {
    Log::SetStderrEnabled(false);
    // Two lanes alive at once in one test must differ in prefab, trailer or extra; otherwise they
    // share a folder and the second wipes the first's.
    dir_ = std::filesystem::temp_directory_path() /
           ("wt-lane-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + prefab + "-" +
            std::to_string(std::hash<std::string>{}(TestName() + trailer + extra)));
    // An interrupted run may have left its folder behind, and an old profile there would carry
    // saved state into this one.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // The temporary stream closes at the end of the statement, so the scene is fully written
    // before Reset loads it.
    std::ofstream(dir_ / "lane.json") << LaneScene(prefab, trailer, extra);
    Options o;
    o.headless = true;
    o.content = std::filesystem::path(WT_SOURCE_DIR) / "content";
    o.profile = dir_ / "profile.sqlite";
    error_ = game_.Start(o, false);
    if (error_.empty()) Reset();
}

HandlingLane::~HandlingLane() {
    Application::ResetQuit();
    std::filesystem::remove_all(dir_);
}

// Loads the scene afresh, so pointers and references into the previous one must not be used
// afterwards; that is why callers take *vehicle_ again after each call. On failure error_ says why
// and the method returns early.
void HandlingLane::Reset() {
    error_ = game_.engine().scenes().LoadFileNow(dir_ / "lane.json", "Lane");
    if (!error_.empty()) return;
    GameObject* v = FindByPath("Rig/Vehicle");
    vehicle_ = v ? v->GetComponent<VehicleController>() : nullptr;
    body_ = v ? v->GetComponent<Rigidbody>() : nullptr;
    GameObject* t = FindByPath("Rig/Trailer");
    trailer_ = t ? t->GetComponent<Rigidbody>() : nullptr;
    if (!vehicle_ || !body_) {
        error_ = "the lane has no vehicle with a controller and a body";
        return;
    }
    // Settle on the springs (and take the trailer on the hitch) before anything is measured.
    Run(2);
    // The joint on the vehicle is the proof of the hitch; without it, trailer figures would
    // describe a tractor driving alone.
    if (trailer_ && !v->GetComponent<SixDofJoint>()) error_ = "the trailer did not hitch";
    start_ = body_->transform()->position();
}

void HandlingLane::Run(float seconds) {
    // Rounds to whole frames: 2 s is 120 frames, 0.3 s is 18.
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) game_.Frame();
}

// Signed: ReverseTop counts on a negative speed when going backwards, and the braking loops take
// its size.
float HandlingLane::Kmh() const { return vehicle_->speedKmh(); }

float HandlingLane::Roll() const {
    // The height of the body's right axis is the sine of the lean: -0.087 gives about 5 degrees,
    // positive with the right side down.
    return glm::degrees(std::asin(std::clamp(-body_->transform()->right().y, -1.f, 1.f)));
}

float HandlingLane::Lateral() const {
    // Going round, the sideways pull is the speed times the rate of turn.
    const Vector3 v = body_->velocity();
    // In m/s², signed by the direction of the turn: 10 m/s at 0.4 rad/s gives 4, about 0.41 g.
    return glm::length(Vector3(v.x, 0, v.z)) * body_->angularVelocity().y;
}

// Starts from the current state without a reset and leaves the gas released whether or not the
// speed was reached. If the vehicle is already fast enough, it returns at once without running a
// frame.
bool HandlingLane::SpeedUpTo(float kmh, float limitSeconds) {
    VehicleController& v = *vehicle_;
    v.brakeInput = 0;
    v.throttleInput = 1;
    for (float t = 0; t < limitSeconds; t += kFrame) {
        if (Kmh() >= kmh) {
            v.throttleInput = 0;
            return true;
        }
        game_.Frame();
    }
    v.throttleInput = 0;
    return false;
}

float HandlingLane::ZeroTo(float kmh, float limitSeconds) {
    Reset();
    VehicleController& v = *vehicle_;
    v.throttleInput = 1;
    for (float t = 0; t < limitSeconds; t += kFrame) {
        // Tested before the frame runs, so t covers only the frames already driven: 300 of them
        // read as 5 s. Running out of time gives -1.
        if (Kmh() >= kmh) return t;
        game_.Frame();
    }
    return -1;
}

float HandlingLane::Coast(float fromKmh, float toKmh) {
    Reset();
    // Overshoots by 2 km/h so that the gas is already off when the speed falls through `fromKmh`.
    // For 50 to 40 it drives up to 52 and starts counting at the first frame at or below 50.
    if (!SpeedUpTo(fromKmh + 2, 90)) return -1;
    float t = 0, from = -1;
    for (; t < 120; t += kFrame) {
        const float kmh = Kmh();
        if (from < 0 && kmh <= fromKmh) from = t;
        if (kmh <= toKmh) return from < 0 ? -1 : t - from;
        game_.Frame();
    }
    return -1;
}

// The highest backward speed seen in ten seconds of full gas; 0 if the vehicle never moves back.
float HandlingLane::ReverseTop() {
    Reset();
    VehicleController& v = *vehicle_;
    v.currentGear = -1;
    v.throttleInput = 1;
    float most = 0;
    for (float t = 0; t < 10; t += kFrame) {
        game_.Frame();
        most = std::max(most, -Kmh());
    }
    return most;
}

float HandlingLane::TurningCircle() {
    Reset();
    VehicleController& v = *vehicle_;
    // The outer front wheel's path: the kerb-to-kerb circle, turning right.
    const VehicleWheel* outer = nullptr;
    // Turning right, the outer wheel is the leftmost steered one, which has the smallest x.
    for (const VehicleWheel& w : v.wheels)
        if (w.steer && (!outer || w.position.x < outer->position.x)) outer = &w;
    if (!outer || !outer->visual.Get()) return 0;
    const Transform& wheel = *outer->visual.Get()->transform();
    v.steerInput = 1;
    std::vector<Vector3> path;
    float turned = 0;
    Vector3 lastForward = body_->transform()->forward();
    // 380 degrees is the 20 left out of the path below plus one full circle. If two minutes pass
    // first, the result is the widest span of the arc driven so far.
    for (float t = 0; t < 120 && turned < 380; t += kFrame) {
        // Walking pace, held by the gas alone.
        v.throttleInput = Kmh() < 6 ? 0.6f : 0.f;
        game_.Frame();
        const Vector3 f = body_->transform()->forward();
        // Adds up unsigned frame-to-frame angles, so the total can pass 180, which a single
        // comparison with the start could not.
        turned += FlatAngle(f, lastForward);
        lastForward = f;
        if (turned > 20) path.push_back(wheel.position());
    }
    float diameter = 0;
    // The widest distance between two points of the circle is its diameter. Taking every fourth
    // point cuts the pairs to about a sixteenth; at 6 km/h four frames are only some 11 cm of
    // path.
    for (size_t i = 0; i < path.size(); i += 4)
        for (size_t j = i + 1; j < path.size(); j += 4) {
            const Vector3 d = path[i] - path[j];
            diameter = std::max(diameter, std::sqrt(d.x * d.x + d.z * d.z));
        }
    return diameter;
}

// Makes two separate runs, each from a fresh scene. Neither checks that 40 km/h was reached, so a
// slower vehicle enters the bend at whatever speed it has.
void HandlingLane::Cornering(float& rollPerG, float& most) {
    // A gentle steady bend for the roll: lateral pull and lean over its last second.
    Reset();
    VehicleController& v = *vehicle_;
    SpeedUpTo(40, 60);
    v.steerInput = 0.25f;
    float pull = 0, lean = 0;
    int samples = 0;
    for (float t = 0; t < 6; t += kFrame) {
        v.throttleInput = Kmh() < 40 ? 0.5f : 0.f;
        game_.Frame();
        if (t > 5) pull += Lateral(), lean += Roll(), ++samples;
    }
    // Degrees of lean per g of pull: a mean lean of 1 degree at a mean pull of 1.962 m/s², or 0.2
    // g, gives 5. With almost no pull the division would mean nothing, so the figure is 0.
    rollPerG = samples && std::fabs(pull) > 1e-3f ? std::fabs(lean / samples) / (std::fabs(pull / samples) / kG) : 0;

    // Full lock from 40 km/h, the gas held to keep the speed up: the most pull
    // held for half a second is the grip.
    Reset();
    SpeedUpTo(40, 60);
    VehicleController& w = *vehicle_;
    w.steerInput = 1;
    std::vector<float> pulls;
    most = 0;
    for (float t = 0; t < 6; t += kFrame) {
        w.throttleInput = Kmh() < 40 ? 1.f : 0.f;
        game_.Frame();
        pulls.push_back(std::fabs(Lateral()));
        // Slides a window of 30 frames, half a second, along the run and keeps the best mean, so a
        // one-frame spike counts for a thirtieth. A mean of 7.85 m/s² reads as 0.8 g.
        if (pulls.size() >= 30) {
            float sum = 0;
            for (size_t i = pulls.size() - 30; i < pulls.size(); ++i) sum += pulls[i];
            most = std::max(most, sum / 30 / kG);
        }
    }
}

// Full lock right for 50 frames, about 0.83 s, then full lock left for the rest of the 4 s. It
// records how far the body tips and whether any wheel leaves the ground.
HandlingLimits HandlingLane::Flick(float kmh) {
    Reset();
    VehicleController& v = *vehicle_;
    // Sets the speed on the body directly, 72 km/h being 20 m/s, so the test does not depend on
    // the engine reaching it.
    body_->SetVelocity(body_->transform()->forward() * (kmh / 3.6f));
    v.currentGear = std::max(0, v.totalGears - 1);
    v.throttleInput = 0.3f;
    Run(0.3f);
    HandlingLimits limits;
    v.steerInput = 1;
    for (int frame = 0; frame < 240; ++frame) {
        if (frame == 50) v.steerInput = -1;
        game_.Frame();
        // The up axis has height 1 when upright, 0.5 at 60 degrees of tilt and less than 0 past
        // the side.
        limits.leastUp = std::min(limits.leastUp, body_->transform()->up().y);
        for (size_t w = 0; w < v.wheels.size(); ++w) limits.wheelLifted = limits.wheelLifted || !v.IsGrounded(w);
    }
    return limits;
}

// Degrees between tractor and trailer seen from above: 0 in line, growing as they fold, without
// telling which side. It is also 0 with no trailer, so callers test trailer_ first.
float HandlingLane::Bend() const {
    return trailer_ ? FlatAngle(body_->transform()->forward(), trailer_->transform()->forward()) : 0.f;
}

// The sharpest fold reached at full lock, with the gas holding about 6 km/h, within the given
// time.
float HandlingLane::Articulation(float seconds) {
    Reset();
    if (!trailer_) return 0;
    VehicleController& v = *vehicle_;
    v.steerInput = 1;
    float most = 0;
    for (float t = 0; t < seconds; t += kFrame) {
        v.throttleInput = Kmh() < 6 ? 0.5f : 0.f;
        game_.Frame();
        most = std::max(most, Bend());
    }
    return most;
}

// Finds out whether braking in a bend folds the trailer and whether it comes straight again.
// Without a trailer, or if the speed is not reached, the result comes back as constructed.
BendStop HandlingLane::BrakeInABend(float kmh, float steer) {
    Reset();
    BendStop stop;
    if (!trailer_ || !SpeedUpTo(kmh, 90)) return stop;
    VehicleController& v = *vehicle_;
    v.steerInput = steer;
    Run(1);
    stop.before = Bend();
    v.brakeInput = 1;
    // Brakes for at least half a second and at most eight, with the steering still held, so the
    // greatest fold includes what the bend itself adds.
    for (float t = 0; t < 8 && (t < 0.5f || std::fabs(Kmh()) > 0.1f); t += kFrame) {
        game_.Frame();
        stop.most = std::max(stop.most, Bend());
    }
    v.brakeInput = 0;
    v.steerInput = 0;
    // Pulls away with the wheels straight for 20 s, at most about 44 m at 8 km/h, so that a
    // trailer still able to follow has room to line up before `after` is read.
    for (float t = 0; t < 20; t += kFrame) {
        v.throttleInput = Kmh() < 8 ? 0.5f : 0.f;
        game_.Frame();
    }
    stop.after = Bend();
    return stop;
}

FullStop HandlingLane::Brake(float fromKmh) {
    Reset();
    FullStop stop;
    if (!SpeedUpTo(fromKmh + 2, 90)) return stop;
    // Off the gas down to the speed exactly, then the brakes.
    while (Kmh() > fromKmh) game_.Frame();
    VehicleController& v = *vehicle_;
    const Vector3 from = body_->transform()->position();
    v.brakeInput = 1;
    int frames = 0, easing = 0;
    // Gives up after 1800 frames, 30 s. A vehicle still rolling then returns the result as
    // constructed, not a distance that stops short.
    for (; frames < 1800 && std::fabs(Kmh()) > 0.1f; ++frames) {
        game_.Frame();
        easing += v.absActive() ? 1 : 0;
    }
    if (std::fabs(Kmh()) > 0.1f) return stop;
    stop.metres = glm::length(body_->transform()->position() - from);
    // The share of braking frames with the anti-lock at work: 45 of 150 gives 0.3.
    stop.antiLockShare = frames ? float(easing) / float(frames) : 0.f;
    return stop;
}

// The order is free, because each measurement resets the lane. One that fails leaves its own
// fallback, such as -1 from ZeroTo, and the others still run.
HandlingFigures HandlingLane::Measure() {
    HandlingFigures f;
    f.zeroTo50 = ZeroTo(50, 60);
    f.coast50To40 = Coast(50, 40);
    f.brake50To0 = Brake(50).metres;
    f.reverseTop = ReverseTop();
    f.turningCircle = TurningCircle();
    Cornering(f.rollPerG, f.cornering);
    return f;
}

}  // namespace wt
