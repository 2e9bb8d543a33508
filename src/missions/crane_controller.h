#pragma once
// The crane's hook: it picks the load up at a spot tagged "attach" and sets
// it down at "detach" (back to driving) or "detachFinal" (the level ends).
// The load only moves by re-parenting and, once set down, by physics.
//
// Scene shape: the load is the first child of the pick-up spot's collider
// object; the hook and the drop spots' collider objects have no children of
// their own; each spot's object carries a BoxCollider, switched off once used.
#include "level/obstacles.h"
#include "platform/core/collider.h"
#include "platform/core/component.h"
#include "platform/vehicle/vehicle_controller.h"

namespace wt {

class CraneController : public Component {
public:
    Ref<GameObject> attachobject;
    Ref<GameObject> detachobject;
    Ref<GameObject> Particle;
    Ref<GameObject> ParticleActive;
    Ref<GameObject> Firstpoint;
    Ref<GameObject> Secondpoint;
    Ref<GameObject> CarDeactive;
    Ref<GameObject> Caractive;
    Ref<GameObject> detachfinal;
    Ref<GameObject> Textobj;
    Ref<GameObject> TextOn;
    Ref<GameObject> TextOff;
    Ref<Obstacles> obstacles;
    // Not set in the scene: the intermediate drop finds the vehicle the player drives on.
    Ref<VehicleController> carController;

    void OnTriggerEnter(Collider& other) override;

    static void Describe(TypeInfo<CraneController>& t);

private:
    void PickUp(Collider& spot);
    void Release(Collider& spot);
    void DropAndDriveOn(Collider& spot);
    void DropAndFinish(Collider& spot);
};

}  // namespace wt
