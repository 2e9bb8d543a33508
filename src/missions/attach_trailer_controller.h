#pragma once
// The trailer hitch on the towing vehicle's body: when the trailer's hitch
// point touches the hitch zone, a joint couples the trailer, the cut scene
// and instructions show, and two seconds later the level swaps the trucks
// and shows the tutorial. Key T couples or lets go as well; coupling by key
// brings the trailer to the hitch wherever it stands, when there is room.
//
// The joint goes on this object, so the component belongs on the object that
// carries the vehicle's Rigidbody, with the hitch zone's trigger collider on
// that same object (trigger events reach only the colliders' own objects).
#include "platform/core/collider.h"
#include "platform/core/component.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/six_dof_joint.h"

namespace wt {

class AttachTrailerController : public Component {
public:
    // How deep (metres) a trailer set down at the hitch may sink into the ground or a kerb.
    static constexpr float kRoomTolerance = 0.1f;

    Ref<Rigidbody> trailerRb;           // the body to hitch; empty: nothing can be hitched
    Ref<Transform> AttachPointCar;      // child of this body: the joint's anchor
    Ref<Transform> AttachPointTrailer;  // child of the trailer's body: the connected anchor
    Ref<GameObject> Particles;
    Ref<GameObject> Tutorial;
    Ref<GameObject> CutScene;
    Ref<GameObject> Text1;
    Ref<GameObject> Text2;
    Ref<GameObject> TextObject;
    Ref<SixDofJoint> configurableJoint;  // empty: not hitched

    Routine Wait();

    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(TypeInfo<AttachTrailerController>& t);

protected:
    void Start() override;
    void Update() override;

private:
    void Hitch();
    bool HitchPose(const Rigidbody& trailer, Vector3& position, Quaternion& rotation) const;
    bool RoomAtTheHitch() const;
    void BringToTheHitch(Rigidbody& trailer);
    void Release();
};

}  // namespace wt
