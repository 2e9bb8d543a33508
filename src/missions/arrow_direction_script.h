#pragma once
// The guidance arrow: stays level and turns about the vertical axis to face
// the current goal.
#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace wt {

class ArrowDirectionScript : public Component {
public:
    // The arrow that woke last; nothing else in the game reads it.
    static inline Ref<ArrowDirectionScript> instance;

    Ref<Transform> target;

    static void Describe(TypeInfo<ArrowDirectionScript>& t);

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace wt
