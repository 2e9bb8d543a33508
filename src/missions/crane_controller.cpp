/*
 * Moves a load between trigger spots and this object, with the spot's tag choosing the step. The
 * hierarchy is the only record of what is carried: a load is the first child of the spot, then of
 * the hook, then of the spot where it is released. Both detach tags run Release first; after that
 * one hands over to the next vehicle and the other completes the level. Other tags are ignored.
 */
#include "missions/crane_controller.h"

#include "level/game_design.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"

namespace wt {
namespace {

// Only child 0 counts as a load, so the order of children under a spot or the hook matters.
Transform* FirstChild(const Transform& t) { return t.childCount() > 0 ? t.GetChild(0) : nullptr; }

// Accepts null so that callers can pass on the result of FirstChild unchecked.
void EnableAnimation(Transform* load, bool on) {
    if (!load) return;
    if (auto* animation = load->gameObject()->GetComponent<Animator>()) animation->SetEnabled(on);
}

// A used spot must not fire again.
void SwitchOffBox(Collider& spot) {
    if (auto* box = spot.gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

}  // namespace

void CraneController::OnTriggerEnter(Collider& other) {
    const std::string& tag = other.gameObject()->tag;
    if (tag == "attach") {
        PickUp(other);
    } else if (tag == "detach") {
        Release(other);
        DropAndDriveOn(other);
    } else if (tag == "detachFinal") {
        Release(other);
        DropAndFinish(other);
    }
}

void CraneController::PickUp(Collider& spot) {
    Transform* hook = transform();
    if (Transform* load = FirstChild(*spot.transform())) load->SetParent(hook);
    // Looked up again from the hook, so when the spot had no child, whatever already hangs here is
    // used instead; with neither, the load steps are skipped.
    Transform* load = FirstChild(*hook);
    // Puts the load's origin on the hook's, wherever it stood on the spot.
    if (load) load->SetPosition(hook->position());
    EnableAnimation(load, true);
    SwitchOffBox(spot);
    SetActiveIfSet(detachobject, true);
    SetActiveIfSet(detachfinal, true);
    SetActiveIfSet(Particle, false);
    SetActiveIfSet(ParticleActive, true);
    SetActiveIfSet(attachobject, false);
}

void CraneController::Release(Collider& spot) {
    Transform* place = spot.transform();
    if (Transform* carried = FirstChild(*transform())) carried->SetParent(place, true);
    // Searched for under the spot and not taken from the hook, so a load that already lies there
    // is let go as well. With none, body stays null and the steps for it are skipped.
    Transform* load = FirstChild(*place);
    Rigidbody* body = nullptr;
    if (load) {
        body = load->gameObject()->GetComponent<Rigidbody>();
        // Physics can only take over a load that has a body, so one is added when the load brings
        // none.
        if (!body) body = load->gameObject()->AddComponent<Rigidbody>();
    }
    // A body on the spot itself would carry the load instead of letting it settle.
    if (auto* spotBody = spot.gameObject()->GetComponent<Rigidbody>()) Destroy(spotBody);
    // From here physics moves the load, and the animation that PickUp switched on is stopped.
    if (body) body->SetKinematic(false);
    EnableAnimation(load, false);
}

void CraneController::DropAndDriveOn(Collider& spot) {
    SwitchOffBox(spot);
    // The dashboard and joystick belong to the level object. Without one, only these two are
    // skipped and the rest of the handover still runs.
    if (GameDesign* level = GameDesign::Instance()) {
        if (Image* dashboard = level->DashBoards.Get()) dashboard->gameObject()->SetActive(true);
        SetActiveIfSet(level->firejoystick, false);
    }
    SetActiveIfSet(Firstpoint, false);
    SetActiveIfSet(Secondpoint, true);
    SetActiveIfSet(CarDeactive, false);
    SetActiveIfSet(Caractive, true);
    if (Obstacles* outcome = obstacles.Get()) outcome->Carpick = false;
    SetActiveIfSet(Textobj, true);
    SetActiveIfSet(TextOn, true);
    SetActiveIfSet(TextOff, false);
    SetActiveIfSet(detachfinal, false);
    // Looked up now, after the vehicle swap above: the one shown is the one that drives on.
    if (!carController || !carController->gameObject()->activeInHierarchy())
        carController = VehicleController::ActivePlayer();
    // Control is given last, to the car already set if it is active, otherwise to the active
    // player's. If there is neither, no vehicle receives control here.
    if (VehicleController* car = carController.Get()) car->canControl = true;
}

void CraneController::DropAndFinish(Collider& spot) {
    SetActiveIfSet(detachfinal, true);
    SwitchOffBox(spot);
    // This call is what reports the level as complete, so with obstacles unset the load is
    // released but no completion follows from here.
    if (Obstacles* outcome = obstacles.Get()) outcome->LevelCompleteForFireLevel();
}

// carController is the one field not marked Needed, because DropAndDriveOn can find a vehicle by
// itself.
void CraneController::Describe(TypeInfo<CraneController>& t) {
    t.Field("attachobject", &CraneController::attachobject)
        .Needed()
        .Field("detachobject", &CraneController::detachobject)
        .Needed()
        .Field("Particle", &CraneController::Particle)
        .Needed()
        .Field("ParticleActive", &CraneController::ParticleActive)
        .Needed()
        .Field("Firstpoint", &CraneController::Firstpoint)
        .Needed()
        .Field("Secondpoint", &CraneController::Secondpoint)
        .Needed()
        .Field("CarDeactive", &CraneController::CarDeactive)
        .Needed()
        .Field("Caractive", &CraneController::Caractive)
        .Needed()
        .Field("detachfinal", &CraneController::detachfinal)
        .Needed()
        .Field("Textobj", &CraneController::Textobj)
        .Needed()
        .Field("TextOn", &CraneController::TextOn)
        .Needed()
        .Field("TextOff", &CraneController::TextOff)
        .Needed()
        .Field("obstacles", &CraneController::obstacles)
        .Needed()
        .Field("carController", &CraneController::carController);
}

}  // namespace wt
