#pragma once
// Accident site: an effect starts as the ambulance arrives; a moment later
// the patient is aboard, the objectives move on and the vehicle set changes.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class ActiveAmbo : public Component {
public:
    Ref<GameObject> text;
    Ref<GameObject> testoff;
    Ref<GameObject> Particles;
    Ref<GameObject> Particles2;
    Ref<GameObject> Particles3;
    Ref<GameObject> TextObjective;
    Ref<GameObject> OffVehicles;
    Ref<GameObject> ActiveVehicles;

    Routine wait();

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<ActiveAmbo>& t);
};

}  // namespace wt
