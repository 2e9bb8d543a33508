#pragma once
// The road network as triangles: the asphalt of every segment and junction,
// the white markings painted on it, and the kerbs and pavements along it.
//
// Each segment runs between its two nodes, cut back at each end to where the
// node's junction begins; a junction is the convex polygon round the cut ends
// of the segments that meet there, so asphalt meets asphalt edge to edge,
// with no gap and no overlap to flicker. Markings lie kMarkingLift above the
// asphalt; pavements stand kKerbHeight above it.
#include "platform/render/mesh_data.h"
#include "world/road_network.h"

#include <optional>
#include <vector>

namespace wt {

inline constexpr float kMarkingLift = 0.02f;
inline constexpr float kKerbHeight = 0.15f;
inline constexpr float kPavementWidth = 2.5f;

struct RoadMeshes {
    MeshData asphalt;
    MeshData markings;   // white: lane and edge lines, stop lines, zebra crossings
    MeshData yellow;     // yellow: the boxes of bus stops, the taxi rank, bays and docks
    MeshData pavements;  // the kerbs' faces and the pavements' tops
    MeshData yards;      // the paved open areas, a centimetre below the roads that run onto them
    MeshData islands;    // a roundabout's raised middle, kerbed, at kerb height
};

// A segment's asphalt between its junctions, each end at its node's height.
struct RoadCut {
    Vector3 start, end;
};
RoadCut SegmentCut(const RoadNetwork& roads, size_t segment);

// How far from its node a segment's asphalt starts: the junction's reach.
float JunctionReach(const RoadNetwork& roads, size_t node);

// The ground a junction's asphalt covers, seen from above (x, z), counter-clockwise; empty where no
// junction is drawn.
std::vector<Vector2> JunctionOutline(const RoadNetwork& roads, size_t node);

RoadMeshes BuildRoadMeshes(const RoadNetwork& roads);
// The kerbs and pavements alone (as in BuildRoadMeshes), for what must feel them.
MeshData BuildPavements(const RoadNetwork& roads);
// The roundabouts' islands alone (as in BuildRoadMeshes): their kerbs are felt as the pavements' are.
MeshData BuildIslands(const RoadNetwork& roads);

// Whether a point seen from above lies on a triangle of the mesh (for checks).
bool CoversFromAbove(const MeshData& mesh, float x, float z);
// The highest point of the mesh straight below (x, z) at a height between `low` and `high`, if any.
std::optional<float> HeightFromAbove(const MeshData& mesh, float x, float z, float low = -1e9f, float high = 1e9f);

}  // namespace wt
