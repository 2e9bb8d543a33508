#pragma once
// A junction light that turns red once, 5 s into the level, and back to
// green for good 6 s later.
#include "platform/core/component.h"

namespace wt {

class TraficLight : public Component {
public:
    Ref<GameObject> Greenlight1;
    Ref<GameObject> Greenlight2;
    Ref<GameObject> Redlight1;
    Ref<GameObject> Redlight2;

    Routine waitRed();

    static void Describe(TypeInfo<TraficLight>& t);

protected:
    void Start() override;
};

}  // namespace wt
