#pragma once
// Bus stop pick-up: the waiting passenger boards at once, the drop-off goal
// and a cut scene appear, and a message shows for a moment.
#include "platform/core/collider.h"
#include "platform/core/component.h"

namespace wt {

class Pick : public Component {
public:
    Ref<GameObject> text;
    Ref<GameObject> Particles;
    Ref<GameObject> Passanger;
    Ref<GameObject> FinishPoint;
    Ref<GameObject> CutScene;

    Routine wait();

    void OnTriggerEnter(wt::Collider& other) override;

    static void Describe(TypeInfo<Pick>& t);
};

}  // namespace wt
