#pragma once
// The shapes scenes build everything from. Each fits the unit cube around
// its origin (a 1 m box, a cylinder 1 m across and 1 m tall, ...), so an
// object's scale gives its size; the ramp rises from -z to +z.
#include "platform/core/field_traits.h"
#include "platform/render/mesh_data.h"

namespace wt {

enum class MeshShape { Box, Cylinder, Sphere, Plane, Ramp, Cone, Quad };

MeshData MakeBox();
MeshData MakeCylinder(int segments = 24);
MeshData MakeCone(int segments = 24);
MeshData MakeSphere(int rings = 12, int segments = 24);
// Flat on the ground, facing up.
MeshData MakePlane();
// Upright, facing -z (towards a camera looking down +z).
MeshData MakeQuad();
// A wedge: full height at +z, nothing at -z.
MeshData MakeRamp();
MeshData MakeShape(MeshShape shape);

}  // namespace wt

WT_ENUM_NAMES(wt::MeshShape, {"Box", wt::MeshShape::Box}, {"Cylinder", wt::MeshShape::Cylinder},
              {"Sphere", wt::MeshShape::Sphere}, {"Plane", wt::MeshShape::Plane}, {"Ramp", wt::MeshShape::Ramp},
              {"Cone", wt::MeshShape::Cone}, {"Quad", wt::MeshShape::Quad});
