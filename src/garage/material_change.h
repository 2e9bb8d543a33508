#pragma once
// A logging hook for a control or an animation of the scene.
#include "platform/core/component.h"

namespace wt {

class MaterialChange : public Component {
public:
    // Writes "Material Change".
    void CheckMaterial();

    static void Describe(TypeInfo<MaterialChange>& t);
};

}  // namespace wt
