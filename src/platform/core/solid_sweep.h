#pragma once
// How far a ball can travel before it touches something solid, asked by code
// that does not link to physics: the chase camera keeps its eye out of walls
// and dropped trailers. A facility that holds the world's colliders (the
// physics system) answers; core only knows the question.
#include "platform/core/math.h"

#include <span>

namespace wt {

class GameObject;

class SolidSweep {
public:
    virtual ~SolidSweep() = default;
    // Sweeps a ball of `radius` metres from `from` straight to `to` through
    // the world as it was at its last step. True when the ball touches a
    // solid collider on the way, with `distance` how far from `from` its
    // centre had got (0 when it starts touching). Triggers are passed through,
    // and so is whatever belongs to an object in `passBy`: the body it is
    // part of and colliders on it or below it. Reads only: the world and its
    // bodies are left as they were.
    virtual bool Sweep(const Vector3& from, const Vector3& to, float radius, std::span<const GameObject* const> passBy,
                       float& distance) const = 0;

    // The running engine's first system that answers; null without one.
    static const SolidSweep* Current();
};

}  // namespace wt
