#pragma once
// What the level controller needs of the vehicle paint applier, which sits
// above the level (the garage builds on it): at level start, the default
// textures back unless the player chose paints. The applier registers itself
// when it wakes; once its component is gone the hook reads as absent and the
// level start skips the step.
#include "platform/core/component.h"

namespace wt {

class MaterialHooks {
public:
    virtual ~MaterialHooks() = default;
    // Puts the default textures back unless the player chose new ones.
    virtual void Default() = 0;

    static void Register(Component& owner, MaterialHooks& hooks);
    // The hooks registered last, while their component lives; otherwise null.
    static MaterialHooks* Registered();
};

}  // namespace wt
