#include "missions/passenger_pick.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void PassengerPick::OnTriggerEnter(wt::Collider& other) {
    if (other.gameObject()->tag != "Player") return;
    SetActiveIfSet(PassangerAnim, true);
    StartRoutine(wait());
}

// Switching off `Collider` may switch off this very object; the list still
// runs to its end, as nothing is awaited after it.
Routine PassengerPick::wait() {
    co_await Wait(3.f);
    SetActiveIfSet(Passanger, false);
    SetActiveIfSet(Collider, false);
    SetActiveIfSet(PassangerAnim, false);
    SetActiveIfSet(Textoff, false);
    SetActiveIfSet(TextObject, true);
    SetActiveIfSet(Text, true);
}

void PassengerPick::Describe(TypeInfo<PassengerPick>& t) {
    t.Field("Passanger", &PassengerPick::Passanger)
        .Needed()
        .Field("PassangerAnim", &PassengerPick::PassangerAnim)
        .Needed()
        .Field("Collider", &PassengerPick::Collider)
        .Needed()
        .Field("Text", &PassengerPick::Text)
        .Needed()
        .Field("Textoff", &PassengerPick::Textoff)
        .Needed()
        .Field("TextObject", &PassengerPick::TextObject)
        .Needed()
        .Method("wait", &PassengerPick::wait);
}

}  // namespace wt
