#pragma once
// Keeps the level controller's no-internet panel in step with the network, every frame.
#include "platform/core/component.h"

namespace wt {

class CheckInternat : public Component {
protected:
    void Update() override;
};

}  // namespace wt
