#pragma once
// What every control the player can operate shares: a switch that greys it out.
#include "platform/core/component.h"

namespace wt {

class Selectable : public Component {
public:
    bool interactable = true;

    static void Describe(TypeInfo<Selectable>& t);

protected:
    Selectable() = default;  // only as part of a control
};

}  // namespace wt
