#pragma once
// Decides how a level ends: a "finish" trigger completes it (or, in crane
// levels, hands over to aiming), an "obstacle" fails it. Sits on the
// player's vehicle.
#include "platform/core/assets.h"
#include "platform/core/collider.h"
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"
#include "platform/vehicle/vehicle_controller.h"

#include <vector>

namespace wt {

class Obstacles : public Component {
public:
    Ref<GameObject> Sun;
    AssetRef<Material> materialToAssign;  // the look ChangeMat flashes on
    AssetRef<Material> materialOriginalf;
    AssetRef<Material> materialToAssignf;
    Ref<GameObject> Scripts;  // carries the level controller
    std::vector<Ref<GameObject>> RigidHurdle;
    Ref<GameObject> objCol;
    Ref<VehicleController> carController;
    float handbrakeInput = 0;
    Ref<GameObject> Confetti1;
    Ref<GameObject> Confetti2;
    std::vector<Ref<GameObject>> CashImages;
    bool Carpick = false;

    static inline bool isgameOver = false;
    static inline bool isgameComplete = false;
    static inline bool isaddsd = true;
    static inline bool IsCompleted = false;

    void LevelCompleteForFireLevel();
    void ConfettiEnable();
    void JoyStickActive();
    void levelComplete();
    void levelFail();
    Routine CashAnim();
    // Stops the vehicle's physical motion by making its body kinematic.
    void CarStop();
    // Flashes the contacted object's renderer between materialToAssign and
    // materialOriginal every 0.25 s, without end; ends early once the object
    // or its renderer is gone. No mission starts it.
    Routine ChangeMat(Collision col);
    static constexpr float kFlashSeconds = 0.25f;

    void OnTriggerEnter(Collider& col) override;
    void OnCollisionEnter(Collision& collision) override;

    static void Describe(TypeInfo<Obstacles>& t);

protected:
    void Start() override;

private:
    // Declared with the fields above, settable in a scene; read only by ChangeMat (materialOriginal).
    AssetRef<Material> materialOriginal;
    AssetRef<Texture> texture;
    AssetRef<Material> mat;

    void Complete();
    void Fail();
    void UnlockNextLevel();
};

}  // namespace wt
