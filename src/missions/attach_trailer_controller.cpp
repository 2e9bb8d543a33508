#include "missions/attach_trailer_controller.h"

#include "level/game_design.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/input/input.h"

namespace wt {

void AttachTrailerController::Start() {
    // A scene that already places a joint starts hitched.
    configurableJoint = gameObject()->GetComponent<SixDofJoint>();
}

void AttachTrailerController::Update() {
    if (!Input::GetKeyDown(Key::T)) return;
    if (configurableJoint) Release();
    else if (trailerRb) Hitch();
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
    if (Rigidbody* trailer = trailerRb.Get(); trailer && carPoint) trailer->transform()->SetRotation(carPoint->rotation());
    joint->xMotion = JointMotion::Locked;
    joint->yMotion = JointMotion::Locked;
    joint->zMotion = JointMotion::Locked;
    joint->lowAngularXLimit = SoftJointLimit{-10, 0, 0};
    joint->highAngularXLimit = SoftJointLimit{10, 0, 0};
    joint->angularYLimit = SoftJointLimit{35, 0, 0};
    joint->angularZLimit = SoftJointLimit{5, 0, 0};
    joint->connectedBody = trailerRb;
    if (Transform* trailerPoint = AttachPointTrailer.Get()) joint->connectedAnchor = trailerPoint->localPosition;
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
        .Field("AttachPointCar", &AttachTrailerController::AttachPointCar).Needed()
        .Field("AttachPointTrailer", &AttachTrailerController::AttachPointTrailer).Needed()
        .Field("Particles", &AttachTrailerController::Particles).Needed()
        .Field("Tutorial", &AttachTrailerController::Tutorial).Needed()
        .Field("CutScene", &AttachTrailerController::CutScene).Needed()
        .Field("Text1", &AttachTrailerController::Text1).Needed()
        .Field("Text2", &AttachTrailerController::Text2).Needed()
        .Field("TextObject", &AttachTrailerController::TextObject).Needed()
        .Field("configurableJoint", &AttachTrailerController::configurableJoint)
        .Method("Wait", &AttachTrailerController::Wait);
}

}  // namespace wt
