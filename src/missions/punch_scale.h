#pragma once
// Punches its object's scale on x and y each time the object is shown.
#include "platform/core/component.h"

namespace wt {

class PunchScale : public Component {
protected:
    void OnEnable() override;
};

}  // namespace wt
