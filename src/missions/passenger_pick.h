#pragma once
// Taxi rank pick-up: the passenger walks to the vehicle, then the spot
// closes and the next objective texts appear.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class PassengerPick : public Component {
public:
    Ref<GameObject> Passanger;
    Ref<GameObject> PassangerAnim;  // the walking passenger
    // The spot's own trigger object; the field name hides the collider type
    // inside this class, hence the qualified wt::Collider below.
    Ref<GameObject> Collider;
    Ref<GameObject> Text;
    Ref<GameObject> Textoff;
    Ref<GameObject> TextObject;

    Routine wait();

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<PassengerPick>& t);
};

}  // namespace wt
