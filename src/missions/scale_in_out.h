#pragma once
// Pulses its object's scale between 1.2 and 1, 1 s each way, without end:
// each leg starts the other when it completes.
#include "platform/core/component.h"

namespace wt {

class ScaleInOut : public Component {
public:
    static void Describe(TypeInfo<ScaleInOut>& t);

protected:
    void Start() override;

private:
    void ScaleIn();
    void ScaleBack();
};

}  // namespace wt
