#pragma once
// A joint with six degrees of freedom between the Rigidbody on its own object
// and `connectedBody` (or a fixed point in the world when none is set). The
// trailer hitch is one. Changes to its fields take effect at the next step.
//
// Anchors: `anchor` is local to this object. With autoConfigureConnectedAnchor
// on, `connectedAnchor` is worked out when the joint connects (first build, a
// new connectedBody or a new anchor) so that neither body jumps, and written
// back into the field; a value code assigned to `connectedAnchor` since the
// joint last looked wins over that, so setting both means the explicit
// anchor is used. With it off, `connectedAnchor` is always used as given
// (local to the connected body; a world point when there is none).
//
// Angular axes left Free but given a non-zero limit act as Limited: a hitch
// that only sets its limits gets them. The turn about Y stops softly when its
// limit has a contact distance: the bodies ease into the stop instead of
// meeting it at once (a fifth wheel's articulation).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/physics/joint_limits.h"
#include "platform/physics/rigidbody.h"

namespace wt {

class PhysicsWorld;
struct JointRecord;

class SixDofJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor{0.f};
    Vector3 connectedAnchor{0.f};
    bool autoConfigureConnectedAnchor = true;

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    SoftJointLimit linearLimit;        // +-limit metres on Limited linear axes
    SoftJointLimit lowAngularXLimit;   // degrees, usually negative
    SoftJointLimit highAngularXLimit;  // degrees
    SoftJointLimit angularYLimit;      // +-degrees
    SoftJointLimit angularZLimit;      // +-degrees

    // Whether the constraint is in the world now (both bodies present).
    bool IsConnected() const;

    static void Describe(TypeInfo<SixDofJoint>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    PhysicsWorld* world_ = nullptr;
    JointRecord* record_ = nullptr;
};

}  // namespace wt
