#include "missions/attach_trailer_controller.h"

#include "level/game_design.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"

namespace wt {

void AttachTrailerController::Start() {
    // A scene that already places a joint starts hitched.
    configurableJoint = gameObject()->GetComponent<SixDofJoint>();
}

void AttachTrailerController::Update() {
    if (!Input::GetKeyDown(Key::T)) return;
    if (configurableJoint) {
        Release();
    } else if (Rigidbody* trailer = trailerRb.Get(); trailer && RoomAtTheHitch()) {
        BringToTheHitch(*trailer);
        Hitch();
    }
}

void AttachTrailerController::OnTriggerStay(Collider& other) {
    if (configurableJoint) return;
    // Anything in the hitch zone brings up the cut scene, not only the trailer.
    SetActiveIfSet(CutScene, true);
    SetActiveIfSet(TextObject, true);
    SetActiveIfSet(Text1, false);
    SetActiveIfSet(Text2, true);
    StartRoutine(Wait());
    SetActiveIfSet(Particles, false);
    if (!other.gameObject()->CompareTag("AttachPointTrailer")) return;
    SetActiveIfSet(Particles, false);
    Log::Debug("AttachPointTrailer");
    if (!trailerRb) return;
    Hitch();
    // Only a trailer that was hitched is remembered; the joint keeps the body it got.
    Transform* parent = other.transform()->parent();
    trailerRb = parent ? parent->gameObject()->GetComponent<Rigidbody>() : nullptr;
    AttachPointTrailer = other.transform();
}

void AttachTrailerController::OnTriggerExit(Collider&) {
    if (configurableJoint) return;
    // Leaving before the hitch loses the trailer for the rest of the level.
    trailerRb.Reset();
    if (Transform* point = AttachPointTrailer.Get()) point->SetPosition(Vector3(0.f));
}

void AttachTrailerController::Hitch() {
    SixDofJoint* joint = gameObject()->AddComponent<SixDofJoint>();
    configurableJoint = joint;
    joint->autoConfigureConnectedAnchor = true;
    Transform* carPoint = AttachPointCar.Get();
    if (carPoint) joint->anchor = carPoint->localPosition;
    // The trailer lines up with the truck at once, so the joint holds it straight.
    if (Rigidbody* trailer = trailerRb.Get(); trailer && carPoint)
        trailer->transform()->SetRotation(carPoint->rotation());
    joint->xMotion = JointMotion::Locked;
    joint->yMotion = JointMotion::Locked;
    joint->zMotion = JointMotion::Locked;
    joint->lowAngularXLimit = SoftJointLimit{-10, 0, 0};
    joint->highAngularXLimit = SoftJointLimit{10, 0, 0};
    // A fifth wheel turns nearly square to the tractor, easing into its stop.
    joint->angularYLimit = SoftJointLimit{85, 0, 10};
    joint->angularZLimit = SoftJointLimit{5, 0, 0};
    joint->connectedBody = trailerRb;
    if (Transform* trailerPoint = AttachPointTrailer.Get()) joint->connectedAnchor = trailerPoint->localPosition;
}

// Where the trailer stands hitched: turned as the truck's hitch point, its own
// hitch point on the truck's. False when it cannot be moved there (its hitch
// point is not on it).
bool AttachTrailerController::HitchPose(const Rigidbody& trailer, Vector3& position, Quaternion& rotation) const {
    const Transform* carPoint = AttachPointCar.Get();
    const Transform* trailerPoint = AttachPointTrailer.Get();
    const Transform* body = trailer.transform();
    if (!carPoint || !trailerPoint || !trailerPoint->IsChildOf(body)) return false;
    const Vector3 pointOnBody = glm::inverse(body->rotation()) * (trailerPoint->position() - body->position());
    rotation = carPoint->rotation();
    position = carPoint->position() - rotation * pointOnBody;
    return true;
}

// The key may hitch a trailer that stands far away (a contact hitch finds it
// at the hitch already); set down there, it must not land in a wall or a
// parked vehicle, which would throw both out.
bool AttachTrailerController::RoomAtTheHitch() const {
    const Rigidbody* trailer = trailerRb.Get();
    Vector3 position;
    Quaternion rotation;
    if (!trailer || !HitchPose(*trailer, position, rotation)) return true;
    const GameObject* passBy[] = {gameObject(), trailer->gameObject()};
    if (Physics::BodyFits(*trailer, position, rotation, passBy, kRoomTolerance)) return true;
    Log::Debug("no room for the trailer at the hitch");
    return false;
}

// A joint left to close a gap yanks the bodies together and throws them: the
// trailer is set down at the hitch, moving as the truck moves there.
void AttachTrailerController::BringToTheHitch(Rigidbody& trailer) {
    Vector3 position;
    Quaternion rotation;
    if (!HitchPose(trailer, position, rotation)) return;
    trailer.transform()->SetPosition(position);
    trailer.transform()->SetRotation(rotation);
    if (Rigidbody* truck = gameObject()->GetComponent<Rigidbody>()) {
        const Vector3 spin = truck->angularVelocity();
        const Vector3 hitchPoint = AttachPointCar->position();
        trailer.SetVelocity(truck->velocity() + glm::cross(spin, hitchPoint - truck->worldCenterOfMass()));
        trailer.SetAngularVelocity(spin);
    } else {
        trailer.SetVelocity(Vector3(0.f));
        trailer.SetAngularVelocity(Vector3(0.f));
    }
    trailer.WakeUp();
}

void AttachTrailerController::Release() {
    Destroy(configurableJoint.Get());
    configurableJoint.Reset();  // gone for this frame too, not only after it ends
    trailerRb.Reset();
    if (Transform* point = AttachPointTrailer.Get()) point->SetPosition(Vector3(0.f));
}

Routine AttachTrailerController::Wait() {
    co_await wt::Wait(2.f);
    if (GameDesign* level = GameDesign::Instance()) level->TruckChanging();
    SetActiveIfSet(Tutorial, true);
}

void AttachTrailerController::Describe(TypeInfo<AttachTrailerController>& t) {
    t.Field("trailerRb", &AttachTrailerController::trailerRb)
        .Field("AttachPointCar", &AttachTrailerController::AttachPointCar)
        .Needed()
        .Field("AttachPointTrailer", &AttachTrailerController::AttachPointTrailer)
        .Needed()
        .Field("Particles", &AttachTrailerController::Particles)
        .Needed()
        .Field("Tutorial", &AttachTrailerController::Tutorial)
        .Needed()
        .Field("CutScene", &AttachTrailerController::CutScene)
        .Needed()
        .Field("Text1", &AttachTrailerController::Text1)
        .Needed()
        .Field("Text2", &AttachTrailerController::Text2)
        .Needed()
        .Field("TextObject", &AttachTrailerController::TextObject)
        .Needed()
        .Field("configurableJoint", &AttachTrailerController::configurableJoint)
        .Method("Wait", &AttachTrailerController::Wait);
}

}  // namespace wt
