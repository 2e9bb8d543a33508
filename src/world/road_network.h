#pragma once
// The town's roads as data (content/world/roads.json): nodes where roads
// meet or bend, segments between two nodes with their lanes and speed class,
// the places along them (bus stops, the taxi rank, crossings, stop lines,
// parking bays, loading docks) and the paved yards at road ends. The one source for the road meshes, the
// colliders, the guidance route and whatever drives on the roads.
//
// Positions are metres in the world's axes (y up); a place sits `along`
// metres from its segment's `from` node, on its `side` seen from there.
#include "platform/core/math.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wt {

enum class SpeedClass { Yard, Town, Avenue, Ring };
enum class JunctionKind { Bend, Crossing, Tee, Roundabout, End };
enum class PlaceKind { BusStop, TaxiRank, PedestrianCrossing, StopLine, ParkingBay, LoadingDock };
enum class RoadSide { Left, Right };

struct RoadNode {
    std::string id;
    Vector3 position{0.f};
    JunctionKind junction = JunctionKind::Bend;
    float radius = 0;  // of a roundabout's island, metres
};

struct RoadSegment {
    std::string id;
    std::string name;         // the street's, as signs and objectives give it
    size_t from = 0, to = 0;  // node indices
    int lanes = 2;            // both ways together
    float laneWidth = 3.5f;   // metres
    SpeedClass speed = SpeedClass::Town;
    bool ring = false;      // part of the ring road
    bool bridge = false;    // carried over what lies below, not on the ground
    bool barriers = false;  // crash barriers along both edges

    float width() const { return static_cast<float>(lanes) * laneWidth; }
};

struct RoadPlace {
    std::string id;
    PlaceKind kind = PlaceKind::BusStop;
    size_t segment = 0;
    float along = 0;  // metres from the segment's `from` node
    RoadSide side = RoadSide::Right;
};

// A paved open area at a road's end (a yard, a forecourt): `size` is (x, z) in metres round `centre`,
// kept free of buildings for turning, backing and parking.
struct RoadArea {
    std::string id;
    std::string name;
    Vector3 centre{0.f};
    Vector2 size{0.f};
    size_t node = 0;  // the road end it opens from
};

// A fault in the file, naming it and the entry ("segments[3] \"avenue-2\": ...").
class RoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class RoadNetwork {
public:
    // Reads and checks the entries; throws RoadError naming `name` and the entry.
    static RoadNetwork Parse(const std::string& text, const std::string& name);
    static RoadNetwork Load(const std::filesystem::path& file);

    const std::vector<RoadNode>& nodes() const { return nodes_; }
    const std::vector<RoadSegment>& segments() const { return segments_; }
    const std::vector<RoadPlace>& places() const { return places_; }
    const std::vector<RoadArea>& areas() const { return areas_; }

    std::optional<size_t> NodeIndex(const std::string& id) const;
    std::optional<size_t> SegmentIndex(const std::string& id) const;
    // The segments that meet at a node.
    const std::vector<size_t>& SegmentsAt(size_t node) const { return bySegment_[node]; }
    float Length(size_t segment) const;
    // Where a place is on the ground: on its side of the road, at the kerb.
    Vector3 PlacePosition(const RoadPlace& place) const;

    // What makes the network no single road map, one line each: a node no
    // segment reaches, a dead end that is not marked as one, a part cut off
    // from the rest. Empty when it is one connected graph.
    std::vector<std::string> Problems() const;

    // The shortest way along the roads between two nodes, as the nodes passed
    // (both ends included); empty when there is none.
    std::vector<size_t> Route(size_t from, size_t to) const;

private:
    std::vector<RoadNode> nodes_;
    std::vector<RoadSegment> segments_;
    std::vector<RoadPlace> places_;
    std::vector<RoadArea> areas_;
    std::vector<std::vector<size_t>> bySegment_;
};

}  // namespace wt
