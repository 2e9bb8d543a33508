#pragma once
// Draws one procedural shape on its object with a shared material. The
// object's scale sizes the shape (see primitives.h).
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"

namespace wt {

class MeshRenderer : public Component {
public:
    MeshShape mesh = MeshShape::Box;
    // Null draws in plain white.
    AssetRef<Material> material;
    // Multiplies the material's colour, for one object's variation of a shared look.
    Color color;
    bool castShadows = true;

    // The material's colour times this renderer's tint.
    Color EffectiveColor() const;

    static void Describe(TypeInfo<MeshRenderer>& t);
};

}  // namespace wt
