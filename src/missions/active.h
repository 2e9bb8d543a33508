#pragma once
// Vehicle swap: reaching the spot replaces one vehicle object with another
// and shows the final goal, all at once.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class active : public Component {
public:
    Ref<GameObject> ActiveCar;
    Ref<GameObject> Deactivecar;
    Ref<GameObject> FinalPoint;

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<active>& t);
};

}  // namespace wt
