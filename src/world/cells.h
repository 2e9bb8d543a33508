#pragma once
// How the world's map-wide meshes are cut for drawing (see SplitIntoCells):
// cells as wide as the street grid's pitch, so a cell holds one block and the
// near halves of the streets round it.
namespace wt {

constexpr float kWorldCellSize = 72.f;

}  // namespace wt
