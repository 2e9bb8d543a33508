/*
 * On Awake, loads the network named by `roads`, builds the raised geometry from it, and lays the
 * drawn and solid meshes with this object's transform.
 */
#include "world/road_structures.h"

#include "platform/core/content.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "world/raised_roads.h"
#include "world/cells.h"
#include "world/world_parts.h"

namespace wt {

void RoadStructures::Describe(TypeInfo<RoadStructures>& t) { t.Field("roads", &RoadStructures::roads); }

void RoadStructures::Awake() {
    const auto network = LoadRoadsFor(*this, "RoadStructures", roads);
    // Leaves built_ false, so built() is true only after both meshes have been laid.
    if (!network) return;
    RaisedRoads raised = BuildRaisedRoads(*network);
    LayDrawn(*transform(), "Structure ", raised.drawn, kWorldCellSize);
    LaySolidMesh(*transform(), "Solid", raised.solid);
    built_ = true;
}

}  // namespace wt
