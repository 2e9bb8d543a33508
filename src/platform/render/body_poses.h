#pragma once
// Smooth motion at any frame rate: physics moves bodies in fixed 0.02 s
// steps, so a frame is drawn between the last two steps' poses, by how far
// the clock has gone past the last step. Only the poses of objects carrying
// a Rigidbody are blended, and only while nothing but a physics step has
// moved them: an object that code placed in this frame is drawn where it is.
// Render looks bodies up by their registered type name, so it needs no link
// to physics.
#include "platform/core/math.h"
#include "platform/core/object.h"

#include <glm/mat4x4.hpp>

#include <unordered_map>

namespace wt {

class GameObject;
class Transform;

class BodyPoses {
public:
    // After each physics step: the tracked bodies' poses move one step on.
    void AfterFixedStep();
    // The nearest ancestor of `go` (itself included) that carries a Rigidbody, or null.
    GameObject* BodyOf(GameObject& go);
    // World matrix of `go` as drawn this frame, `alpha` of the way from the previous step to the last.
    glm::mat4 DrawnMatrix(GameObject& go, float alpha);
    // World position and rotation of a body as drawn (the object's own when it is no body).
    void DrawnPose(GameObject& go, float alpha, Vector3& position, Quaternion& rotation);
    // Forgets bodies that are gone.
    void Prune();

private:
    struct Pose {
        Vector3 position{0.f};
        Quaternion rotation = IdentityRotation();
    };
    struct Track {
        Ref<GameObject> body;
        Pose previous, last;
        int steps = 0;  // steps recorded, up to 2
    };
    // The body's blended pose, or false when it is not to be blended now.
    bool Blended(GameObject& body, float alpha, Pose& out);

    std::unordered_map<const GameObject*, Track> tracks_;
};

}  // namespace wt
