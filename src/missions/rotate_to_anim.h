#pragma once
// Swings its object's z angle between +80 and -80 degrees, 1.5 s each way,
// without end: each leg starts the other when it completes.
#include "platform/core/component.h"

namespace wt {

class RotateToAnim : public Component {
public:
    static void Describe(TypeInfo<RotateToAnim>& t);

protected:
    void Start() override;

private:
    void RotateIn();
    void RotateBack();
};

}  // namespace wt
