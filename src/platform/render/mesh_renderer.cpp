/*
 * Multiplies material and tint part by part, without clamping, and lists the fields reflection can
 * reach; the run-time mesh in custom_ is not among them.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/reflection.h"

namespace wt {

Color MeshRenderer::EffectiveColor() const {
    const Color m = material ? material->color() : Color{};
    return {m.r * color.r, m.g * color.g, m.b * color.b, m.a * color.a};
}

void MeshRenderer::Describe(TypeInfo<MeshRenderer>& t) {
    t.Field("mesh", &MeshRenderer::mesh)
        .Field("material", &MeshRenderer::material)
        .Field("color", &MeshRenderer::color)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("drawDistance", &MeshRenderer::drawDistance);
}

}  // namespace wt
