/*
 * Turns the JSON road file into a graph held by index and answers questions about it. Parse reads
 * nodes, then segments, then places and areas, since later entries name earlier ones by id and
 * each id becomes a vector index on the spot. The first bad entry throws RoadError, so a caller
 * gets a whole network or none. Faults in the graph's shape don't throw: Problems lists them, and
 * Parse doesn't call it. Problems and Route both walk the graph through bySegment_, which Parse
 * fills once all segments are read.
 */
#include "world/road_network.h"

#include "platform/core/json_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>
#include <unordered_map>
#include <utility>

namespace wt {
namespace {

using nlohmann::json;

// Pairs each word the file may use with its enum value. N must equal the number of rows: a larger
// N leaves rows with a null name, which Choice would compare and print.
template <typename E, size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

constexpr Names<SpeedClass, 4> kSpeeds{{{"yard", SpeedClass::Yard},
                                        {"town", SpeedClass::Town},
                                        {"avenue", SpeedClass::Avenue},
                                        {"ring", SpeedClass::Ring}}};
constexpr Names<JunctionKind, 5> kJunctions{{{"bend", JunctionKind::Bend},
                                             {"crossing", JunctionKind::Crossing},
                                             {"tee", JunctionKind::Tee},
                                             {"roundabout", JunctionKind::Roundabout},
                                             {"end", JunctionKind::End}}};
constexpr Names<PlaceKind, 6> kPlaces{{{"busStop", PlaceKind::BusStop},
                                       {"taxiRank", PlaceKind::TaxiRank},
                                       {"pedestrianCrossing", PlaceKind::PedestrianCrossing},
                                       {"stopLine", PlaceKind::StopLine},
                                       {"parkingBay", PlaceKind::ParkingBay},
                                       {"loadingDock", PlaceKind::LoadingDock}}};
constexpr Names<RoadSide, 2> kSides{{{"left", RoadSide::Left}, {"right", RoadSide::Right}}};

// Reads one entry's fields, naming the file and the entry in every fault.
class Entry {
public:
    // Keeps a reference to the JSON, so an Entry must not outlive the parsed root. The object
    // check comes first because the readers below look fields up by key.
    Entry(const json& j, std::string where) : j_(j), where_(std::move(where)) {
        if (!j_.is_object()) Fail("is not an object");
    }

    // Being [[noreturn]] lets Choice end on it without a return, and lets the readers use a value
    // straight after the check that guards it.
    [[noreturn]] void Fail(const std::string& what) const { throw RoadError(where_ + ": " + what); }

    // Null means the key is absent. A key written with a JSON null is still found, so it fails the
    // reader's type check and doesn't take the default.
    const json* Find(const char* key) const {
        const auto it = j_.find(key);
        return it == j_.end() ? nullptr : &*it;
    }
    // `needed` only excuses a missing key, which then reads as an empty string. A value that is
    // present but empty or not a string fails either way.
    std::string String(const char* key, bool needed = true) const {
        const json* v = Find(key);
        if (!v) {
            if (needed) Fail(std::string("has no \"") + key + "\"");
            return {};
        }
        if (!v->is_string() || v->get_ref<const std::string&>().empty())
            Fail(std::string("\"") + key + "\" is not a name");
        return v->get<std::string>();
    }
    // Both bounds are allowed values. The fallback is returned without being checked against them,
    // so it is the caller's job to pass one that makes sense.
    double Number(const char* key, double fallback, double low, double high) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (!v->is_number()) Fail(std::string("\"") + key + "\" is not a number");
        const double d = v->get<double>();
        // Written as a negated "inside" test so that a NaN, for which every comparison is false,
        // would be refused too.
        if (!(d >= low && d <= high))
            Fail(std::string("\"") + key + "\" is " + v->dump() + ", not within " + json(low).dump() + " to " +
                 json(high).dump());
        return d;
    }
    bool Flag(const char* key) const {
        const json* v = Find(key);
        if (!v) return false;
        if (!v->is_boolean()) Fail(std::string("\"") + key + "\" is not true or false");
        return v->get<bool>();
    }
    // The match is exact, case included. A value that isn't a string skips the search and ends in
    // the same fault, which lists the known words; only a missing key gives the fallback.
    template <typename E, size_t N>
    E Choice(const char* key, const Names<E, N>& names, E fallback) const {
        const json* v = Find(key);
        if (!v) return fallback;
        if (v->is_string())
            for (const auto& [name, value] : names)
                if (v->get_ref<const std::string&>() == name) return value;
        std::string known;
        for (const auto& [name, value] : names) known += (known.empty() ? "" : ", ") + std::string(name);
        Fail(std::string("\"") + key + "\" is " + v->dump() + ", not one of " + known);
    }
    // Two numbers are x and z with the height left at 0, so [12, 40] becomes (12, 0, 40); three
    // are x, y, z. Each coordinate, height included, may be at most 10000 either way from zero.
    Vector3 Position(const char* key) const {
        const json* v = Find(key);
        if (!v) Fail(std::string("has no \"") + key + "\"");
        const bool ok = v->is_array() && (v->size() == 2 || v->size() == 3) &&
                        std::all_of(v->begin(), v->end(), [](const json& n) { return n.is_number(); });
        if (!ok) Fail(std::string("\"") + key + "\" is not [x, z] or [x, y, z]");
        const auto at = [&](size_t i) {
            const double d = (*v)[i].get<double>();
            if (!(std::fabs(d) <= 10000)) Fail(std::string("\"") + key + "\" lies beyond the map");
            return static_cast<float>(d);
        };
        return v->size() == 2 ? Vector3(at(0), 0, at(1)) : Vector3(at(0), at(1), at(2));
    }

private:
    const json& j_;
    std::string where_;
};

// Throws for a missing list as well as for a wrong type, so Parse looks for the key itself before
// asking for the optional "places" and "areas".
const json& List(const json& root, const char* key, const std::string& name) {
    const auto it = root.find(key);
    if (it == root.end() || !it->is_array()) throw RoadError(name + ": \"" + key + "\" is not a list");
    return *it;
}

// Runs before Entry has checked anything, so it must cope with an entry that is no object or has
// no string id; the list name and index alone then name it.
std::string Where(const std::string& name, const char* list, size_t i, const json& j) {
    std::string where = name + ": " + list + "[" + std::to_string(i) + "]";
    if (j.is_object())
        if (const auto id = j.find("id"); id != j.end() && id->is_string())
            where += " " + Quoted(id->get<std::string>());
    return where;
}

}  // namespace

RoadNetwork RoadNetwork::Load(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::string text;
    if (!ReadWholeFile(file, text)) throw RoadError(name + ": cannot read the file");
    return Parse(text, name);
}

RoadNetwork RoadNetwork::Parse(const std::string& text, const std::string& name) {
    json root;
    try {
        root = ParseJsonText(text, name);
    } catch (const JsonError& e) {
        // Rethrown as RoadError so that callers have one type to catch for bad JSON and bad
        // entries alike.
        throw RoadError(e.what());
    }
    if (!root.is_object()) throw RoadError(name + ": is not an object");
    RoadNetwork net;
    std::unordered_map<std::string, size_t> nodeIds, segmentIds, placeIds;
    // Each list has its own id map, so a node and a segment may share an id but two nodes may not.
    // The index recorded is the entry's place in the vector, which holds because every entry is
    // either pushed or throws.
    const auto claim = [](std::unordered_map<std::string, size_t>& ids, const std::string& id, size_t index,
                          const Entry& e) {
        if (!ids.emplace(id, index).second) e.Fail("the id is used twice");
    };

    const json& nodes = List(root, "nodes", name);
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Entry e(nodes[i], Where(name, "nodes", i, nodes[i]));
        RoadNode n;
        n.id = e.String("id");
        n.position = e.Position("at");
        n.junction = e.Choice("junction", kJunctions, JunctionKind::Bend);
        n.radius = static_cast<float>(e.Number("radius", 0, 0, 100));
        // Number lets 0 through because the other junction kinds may leave the radius out; a
        // roundabout without one is caught here.
        if (n.junction == JunctionKind::Roundabout && !(n.radius > 0)) e.Fail("a roundabout needs a \"radius\"");
        claim(nodeIds, n.id, i, e);
        net.nodes_.push_back(std::move(n));
    }

    const json& segments = List(root, "segments", name);
    for (size_t i = 0; i < segments.size(); ++i) {
        const Entry e(segments[i], Where(name, "segments", i, segments[i]));
        RoadSegment s;
        s.id = e.String("id");
        s.name = e.String("name", false);
        // Turns an end's node id into its index. The nodes are complete by now and are not
        // reordered later, so the index stays good.
        const auto node = [&](const char* key) {
            const std::string id = e.String(key);
            const auto it = nodeIds.find(id);
            if (it == nodeIds.end()) e.Fail(std::string("\"") + key + "\" " + Quoted(id) + " is no node");
            return it->second;
        };
        s.from = node("from");
        s.to = node("to");
        // A loop would enter bySegment_ twice at one node, counting as two roads there and leading
        // nowhere in Problems and Route.
        if (s.from == s.to) e.Fail("runs from a node to itself");
        // Read as a double so that 2.5 is refused below and not cut down to 2.
        const double lanes = e.Number("lanes", 2, 1, 8);
        if (lanes != std::floor(lanes)) e.Fail("\"lanes\" is not a whole number");
        s.lanes = static_cast<int>(lanes);
        s.laneWidth = static_cast<float>(e.Number("laneWidth", 3.5, 2.5, 5));
        s.speed = e.Choice("speed", kSpeeds, SpeedClass::Town);
        s.ring = e.Flag("ring");
        s.bridge = e.Flag("bridge");
        s.barriers = e.Flag("barriers");
        claim(segmentIds, s.id, i, e);
        net.segments_.push_back(std::move(s));
    }

    // Indexed by node, with every segment listed under both its ends: segment 4 from node 0 to
    // node 2 goes into lists 0 and 2. A node's list size is therefore the number of roads that
    // meet there.
    net.bySegment_.assign(net.nodes_.size(), {});
    for (size_t i = 0; i < net.segments_.size(); ++i) {
        net.bySegment_[net.segments_[i].from].push_back(i);
        net.bySegment_[net.segments_[i].to].push_back(i);
    }

    const auto placesAt = root.find("places");
    if (placesAt != root.end()) {
        const json& places = List(root, "places", name);
        for (size_t i = 0; i < places.size(); ++i) {
            const Entry e(places[i], Where(name, "places", i, places[i]));
            RoadPlace p;
            p.id = e.String("id");
            p.kind = e.Choice("kind", kPlaces, PlaceKind::BusStop);
            // Choice has already given BusStop for a missing key, so the absence has to be refused
            // separately.
            if (!e.Find("kind")) e.Fail("has no \"kind\"");
            const std::string segment = e.String("segment");
            const auto it = segmentIds.find(segment);
            if (it == segmentIds.end()) e.Fail("\"segment\" " + Quoted(segment) + " is no segment");
            p.segment = it->second;
            // The upper bound for `along`, which is why nodes and segments must be stored before
            // any place is read. On a segment from (0, 0, 0) to (30, 0, 40) it may run from 0 to
            // 50.
            const float length = net.Length(p.segment);
            p.along = static_cast<float>(e.Number("along", 0, 0, length));
            p.side = e.Choice("side", kSides, RoadSide::Right);
            claim(placeIds, p.id, i, e);
            net.places_.push_back(std::move(p));
        }
    }
    if (root.contains("areas")) {
        const json& areas = List(root, "areas", name);
        std::unordered_map<std::string, size_t> areaIds;
        for (size_t i = 0; i < areas.size(); ++i) {
            const Entry e(areas[i], Where(name, "areas", i, areas[i]));
            RoadArea a;
            a.id = e.String("id");
            a.name = e.String("name", false);
            a.centre = e.Position("at");
            const json* size = e.Find("size");
            // The order matters: the array and its size are checked before either element is
            // indexed, and each is known to be a number before get<double> reads it.
            if (!size || !size->is_array() || size->size() != 2 || !(*size)[0].is_number() || !(*size)[1].is_number() ||
                !((*size)[0].get<double>() > 0 && (*size)[0].get<double>() <= 500) ||
                !((*size)[1].get<double>() > 0 && (*size)[1].get<double>() <= 500))
                e.Fail("\"size\" is not [x, z] metres, each above 0 and up to 500");
            a.size = {(*size)[0].get<float>(), (*size)[1].get<float>()};
            const std::string node = e.String("node");
            const auto it = nodeIds.find(node);
            if (it == nodeIds.end()) e.Fail("\"node\" " + Quoted(node) + " is no node");
            a.node = it->second;
            claim(areaIds, a.id, i, e);
            net.areas_.push_back(std::move(a));
        }
    }
    return net;
}

// A linear search, as the id maps Parse builds are not kept. Callers that look up often should
// hold on to the index.
std::optional<size_t> RoadNetwork::NodeIndex(const std::string& id) const {
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i].id == id) return i;
    return std::nullopt;
}

std::optional<size_t> RoadNetwork::SegmentIndex(const std::string& id) const {
    for (size_t i = 0; i < segments_.size(); ++i)
        if (segments_[i].id == id) return i;
    return std::nullopt;
}

// The straight distance between the node positions, climb included: 40 m along the ground and 30 m
// up give 50. The index is not checked.
float RoadNetwork::Length(size_t segment) const {
    const RoadSegment& s = segments_[segment];
    return glm::length(nodes_[s.to].position - nodes_[s.from].position);
}

Vector3 RoadNetwork::PlacePosition(const RoadPlace& place) const {
    const RoadSegment& s = segments_[place.segment];
    const Vector3 a = nodes_[s.from].position, b = nodes_[s.to].position;
    // Two nodes may share a position; the floor keeps the division below from making NaNs, and the
    // direction is then zero.
    const float length = std::max(Length(place.segment), 1e-3f);
    const Vector3 along = (b - a) / length;
    // Seen from `from` towards `to` with +Z north and +X east, right is a quarter turn clockwise from above.
    const Vector3 flat(along.z, 0, -along.x);
    // A vertical or zero-length segment has no sideways direction from above, so +X stands in for
    // it and normalize never sees a zero vector.
    const Vector3 right = glm::length(flat) > 1e-4f ? glm::normalize(flat) : Vector3(1, 0, 0);
    // Half the full width, measured from the centre line: 2 lanes of 3.5 m put the kerb 3.5 m out.
    // On a segment heading +Z a right-hand place lies at x + 3.5, a left-hand one at x - 3.5.
    const float kerb = s.width() / 2;
    return a + along * place.along + right * (place.side == RoadSide::Right ? kerb : -kerb);
}

std::vector<std::string> RoadNetwork::Problems() const {
    std::vector<std::string> problems;
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const size_t degree = bySegment_[i].size();
        const RoadNode& n = nodes_[i];
        if (degree == 0)
            problems.push_back("node " + Quoted(n.id) + " is on no segment");
        else if (degree == 1 && n.junction != JunctionKind::End)
            problems.push_back("node " + Quoted(n.id) + " is a dead end not marked \"end\"");
        else if (degree > 1 && n.junction == JunctionKind::End)
            problems.push_back("node " + Quoted(n.id) + " is marked \"end\" but roads go on from it");
    }
    // The search below starts from node 0, which must exist.
    if (nodes_.empty()) return problems;
    // Everything must be reachable from the first node.
    std::vector<bool> seen(nodes_.size(), false);
    // Used as a stack. Nodes are marked when pushed, not when popped, so each goes in once even
    // where roads form a ring.
    std::vector<size_t> todo{0};
    seen[0] = true;
    while (!todo.empty()) {
        const size_t at = todo.back();
        todo.pop_back();
        for (size_t s : bySegment_[at]) {
            const size_t next = segments_[s].from == at ? segments_[s].to : segments_[s].from;
            if (!seen[next]) seen[next] = true, todo.push_back(next);
        }
    }
    // Nodes on no segment were reported above and are skipped here. If node 0 is itself such a
    // node, every node that has a road is listed as out of reach.
    for (size_t i = 0; i < nodes_.size(); ++i)
        if (!seen[i] && !bySegment_[i].empty())
            problems.push_back("node " + Quoted(nodes_[i].id) + " cannot be reached from " + Quoted(nodes_[0].id));
    return problems;
}

// Dijkstra's search with segment length as the cost; speed class and lanes play no part, and
// segments may be taken either way. An index out of range gives an empty route, and `from` equal
// to `to` gives that one node.
std::vector<size_t> RoadNetwork::Route(size_t from, size_t to) const {
    if (from >= nodes_.size() || to >= nodes_.size()) return {};
    constexpr float kFar = std::numeric_limits<float>::infinity();
    std::vector<float> best(nodes_.size(), kFar);
    // nodes_.size() means "not reached yet". The walk back never meets it, because it runs only
    // once `to` has a finite cost.
    std::vector<size_t> came(nodes_.size(), nodes_.size());
    using Item = std::pair<float, size_t>;
    // std::greater puts the smallest cost on top; the default order would bring up the farthest
    // node first.
    std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
    best[from] = 0;
    open.push({0, from});
    while (!open.empty()) {
        const auto [cost, at] = open.top();
        open.pop();
        // Lengths are never negative, so the first time `to` comes off the queue its cost is
        // final.
        if (at == to) break;
        // A node is pushed again whenever a shorter way to it is found, and its older entries stay
        // queued. If it went in at 90 and then at 70, the 90 is dropped here.
        if (cost > best[at]) continue;
        for (size_t s : bySegment_[at]) {
            const size_t next = segments_[s].from == at ? segments_[s].to : segments_[s].from;
            const float through = cost + Length(s);
            if (through < best[next]) {
                best[next] = through;
                came[next] = at;
                open.push({through, next});
            }
        }
    }
    if (best[to] == kFar) return {};
    // Follows came back from `to` until it meets `from`, so the nodes come out last to first and
    // need reversing.
    std::vector<size_t> route{to};
    while (route.back() != from) route.push_back(came[route.back()]);
    std::reverse(route.begin(), route.end());
    return route;
}

}  // namespace wt
