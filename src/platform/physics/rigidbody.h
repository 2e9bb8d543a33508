#pragma once
// A body the physics world moves (dynamic) or that code moves and that pushes
// others (kinematic). Its shape is every enabled collider on its object and
// on the children that have no body of their own.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace wt {

class PhysicsWorld;
struct BodyRecord;

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

class Rigidbody : public Component {
public:
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    float drag = 0;             // linear damping per second
    float angularDrag = 0.05f;  // angular damping per second
    Vector3 centerOfMass{0.f};  // local to the object

    // World-space velocity of the centre of mass (m/s) and spin (rad/s).
    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& w);
    Vector3 worldCenterOfMass() const;

    // World-space force or torque, applied over the next physics step.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

    // A kinematic body travels to the pose during the next step, pushing what
    // it meets; a dynamic one is placed there (keeping its velocity).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    // Kinematic bodies stop at once and follow their transform from then on.
    void SetKinematic(bool kinematic) { isKinematic = kinematic; }
    void WakeUp();
    bool IsSleeping() const;

    static void Describe(TypeInfo<Rigidbody>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    BodyRecord* record_ = nullptr;
    // Kept while the body is out of the world, given to it when it joins.
    Vector3 velocity_{0.f};
    Vector3 angularVelocity_{0.f};
    // Kinematic moves wait for the next step.
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    Vector3 movePosition_{0.f};
    Quaternion moveRotation_ = IdentityRotation();
};

}  // namespace wt
