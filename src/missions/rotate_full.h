#pragma once
// Turns its object about z without end: one full turn every 10 s.
#include "platform/core/component.h"

namespace wt {

class RotateFull : public Component {
protected:
    void Start() override;
};

}  // namespace wt
