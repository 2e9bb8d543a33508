#pragma once
// Sits on the "no video available" message: shortly after it appears the
// gameplay scene reloads as after a finished level.
#include "platform/core/component.h"

namespace wt {

class AdNotAvailable : public Component {
public:
    static constexpr float kSecondsShown = 1.5f;

    void RestartScene();

    static void Describe(TypeInfo<AdNotAvailable>& t);

protected:
    void Start() override;
};

}  // namespace wt
