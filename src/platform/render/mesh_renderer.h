#pragma once
// Draws one procedural shape on its object with a shared material, or a
// mesh built at run time. The object's scale sizes it (see primitives.h).
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"

#include <memory>

namespace wt {

class MeshRenderer : public Component {
public:
    MeshShape mesh = MeshShape::Box;
    // Null draws in plain white.
    AssetRef<Material> material;
    // Multiplies the material's colour, for one object's variation of a shared look.
    Color color;
    bool castShadows = true;
    // Beyond this many metres from the eye to its nearest side it is not drawn (fine detail of far
    // blocks); 0 draws it as far as the camera sees.
    float drawDistance = 0;

    bool TakesFrameCalls() const override { return false; }

    // The material's colour times this renderer's tint.
    Color EffectiveColor() const;

    // Triangles built at run time (roads, the town) drawn instead of `mesh`, in
    // the object's own space; null draws `mesh`. Shared: many renderers may draw one.
    void SetCustomMesh(std::shared_ptr<const MeshData> data) { custom_ = std::move(data); }
    const std::shared_ptr<const MeshData>& customMesh() const { return custom_; }

    static void Describe(TypeInfo<MeshRenderer>& t);

private:
    std::shared_ptr<const MeshData> custom_;
};

}  // namespace wt
