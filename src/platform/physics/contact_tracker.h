#pragma once
// Turns the collider pairs touching in each tick into events by comparing
// with the tick before: enter on the first tick, stay on every later one,
// exit on the first tick without. Internal to physics.
#include "platform/core/collider.h"

#include <cstdint>
#include <vector>

namespace wt {

// One pair of colliders touching in a tick; `a` has the lower InstanceId.
struct Touch {
    Ref<Collider> a, b;
    uint64_t idA = 0, idB = 0;
    uint64_t serialA = 0, serialB = 0;  // registrations, so a re-enabled collider counts as new
    bool trigger = false;
    float distance = 0;  // of the deepest point; negative when overlapping
    Vector3 point{0.f};
    Vector3 relativeVelocity{0.f};  // b's velocity minus a's, at the point
};

enum class PhysicsEventKind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

struct PhysicsEvent {
    PhysicsEventKind kind;
    Touch touch;
};

class ContactTracker {
public:
    // A pair starts when it comes within these distances and lasts while
    // Bullet keeps any point for it, so a resting body does not flicker.
    static constexpr float kTriggerStart = 0.f;
    static constexpr float kContactStart = 0.01f;

    // Appends this tick's events in a fixed order: trigger enters, stays,
    // exits, then collision enters, each sorted by the pair's InstanceIds.
    void Update(std::vector<Touch> touches, std::vector<PhysicsEvent>& out);
    // Forgets a collider's pairs without exit events (it was disabled,
    // deactivated or destroyed).
    void Drop(uint64_t colliderId);
    const std::vector<Touch>& pairs() const { return pairs_; }

private:
    std::vector<Touch> pairs_;  // sorted by (idA, idB)
};

}  // namespace wt
