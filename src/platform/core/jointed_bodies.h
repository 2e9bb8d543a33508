#pragma once
// Which bodies are held to an object by joints, asked by code that does not
// link to physics: the chase camera frames a hitched trailer with its truck.
// A facility that keeps joints (the physics system) answers; core only knows
// the question.
#include "platform/core/math.h"

#include <vector>

namespace wt {

class GameObject;

// A body's extent: the box round its solid colliders, in its object's own axes
// about its origin (metres, scale included), so that it can be placed wherever
// the object is drawn. The object is valid for as long as the scene is not
// changed.
struct BodyBounds {
    GameObject* object = nullptr;
    Vector3 min{0.f}, max{0.f};
};

class JointedBodies {
public:
    virtual ~JointedBodies() = default;
    // The body `go` belongs to (its own or its nearest ancestor's), with its
    // bounds; false when it is no body in the world or has no solid collider.
    virtual bool BoundsOf(const GameObject& go, BodyBounds& out) const = 0;
    // Every body held to the body `go` belongs to by a joint that is in the
    // world now, directly or through one another, nearest first (a second
    // trailer comes after the first); not that body itself. Bodies without a
    // solid collider are left out.
    virtual void JointedTo(const GameObject& go, std::vector<BodyBounds>& out) const = 0;

    // The running engine's first system that answers; null without one.
    static const JointedBodies* Current();
};

}  // namespace wt
