#pragma once
// A flat test lane for the game's own vehicles: one vehicle prefab (a
// tractor with its semi-trailer hitched, when asked) on a wide level ground,
// driven through its controller's pedal and steering fields frame by frame
// in game time, and measured. Deterministic: the same run gives the same
// figures.
#include "app/game.h"

#include "platform/core/math.h"

#include <filesystem>
#include <string>

namespace wt {

class Rigidbody;
class VehicleController;

struct HandlingFigures {
    float zeroTo50 = -1;      // s, from rest at full throttle; -1 when never reached
    float coast50To40 = -1;   // s off the gas from 50 km/h
    float brake50To0 = -1;    // m at full brake from 50 km/h
    float reverseTop = 0;     // km/h, the most in reverse at full throttle
    float turningCircle = 0;  // m, the diameter the body's centre runs at full lock at walking pace
    float rollPerG = 0;       // degrees of body roll per g of cornering, steady at 40 km/h
    float cornering = 0;      // g, the most held round a full-lock bend entered at 40 km/h
};

struct HandlingLimits {
    bool wheelLifted = false;  // a wheel left the ground
    float leastUp = 1;         // the lowest the body's up came to the world's (1 upright, 0 on its side)
};

struct FullStop {
    float metres = -1;        // from the speed to a standstill; -1 when it never stopped
    float antiLockShare = 0;  // of the stop's frames in which the anti-lock eased the brakes
};

struct BendStop {
    float before = 0;  // degrees of articulation in the bend before the brakes
    float most = 0;    // the most while braking to a stop
    float after = 0;   // after driving on straight
};

class HandlingLane {
public:
    // `prefab` under content/prefabs/vehicles; `trailer` under content/prefabs/world, or empty;
    // `extra`, more scene objects (JSON, comma-separated) on the lane. The vehicle stands at
    // (0, 0, -400) facing +Z.
    HandlingLane(const std::string& prefab, const std::string& trailer = "", const std::string& extra = "");
    ~HandlingLane();

    // An empty text when the lane was built; else why not.
    const std::string& error() const { return error_; }
    VehicleController& vehicle() { return *vehicle_; }
    Rigidbody& body() { return *body_; }
    Rigidbody* trailer() { return trailer_; }

    // Frames of 1/60 s with the pedals and steering as they are.
    void Run(float seconds);
    // Speed along the body's forward, km/h.
    float Kmh() const;
    // Degrees between the tractor's heading and its trailer's, seen from above; 0 without one.
    float Bend() const;
    // Degrees the body leans to its right (positive) about its forward axis.
    float Roll() const;
    // The sideways acceleration now, m/s² (positive to the right).
    float Lateral() const;
    // Back to rest at the start, in first gear, pedals off.
    void Reset();

    // The figures, each measured from a fresh start.
    HandlingFigures Measure();
    float ZeroTo(float kmh, float limitSeconds);
    float Coast(float fromKmh, float toKmh);
    // Full brakes from `fromKmh` to a standstill.
    FullStop Brake(float fromKmh);
    float ReverseTop();
    float TurningCircle();
    // Roll per g and the most lateral g, from steady bends at 40 km/h.
    void Cornering(float& rollPerG, float& most);
    // Set going at `kmh` in top gear, then thrown to full lock one way and the other.
    HandlingLimits Flick(float kmh);
    // The most the trailer turns against the tractor, degrees seen from above, in `seconds`
    // at walking pace on full lock.
    float Articulation(float seconds);
    // At `kmh` into a bend at `steer`, then full brakes to a stop; then off them and on
    // straight ahead at walking pace.
    BendStop BrakeInABend(float kmh, float steer);
    // Brought up to `kmh` on the gas, then the gas lifted.
    bool SpeedUpTo(float kmh, float limitSeconds);

private:
    std::filesystem::path dir_;
    Game game_;
    std::string error_;
    VehicleController* vehicle_ = nullptr;
    Rigidbody* body_ = nullptr;
    Rigidbody* trailer_ = nullptr;
    Vector3 start_{0.f};
    Vector3 trailerStart_{0.f};
};

}  // namespace wt
