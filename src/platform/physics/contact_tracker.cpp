/*
 * Sorts a tick's touches by collider ids, keeps one per pair, and merges them with the previous
 * tick's pairs in a single pass. A key only in the old list ends, one only in the new list may
 * begin, and one in both continues. The survivors become the list for the next tick.
 */
#include "platform/physics/contact_tracker.h"

#include <algorithm>
#include <tuple>

namespace wt {
namespace {

auto Key(const Touch& t) { return std::make_tuple(t.idA, t.idB); }

bool Same(const Touch& x, const Touch& y) {
    return x.idA == y.idA && x.idB == y.idB && x.serialA == y.serialA && x.serialB == y.serialB &&
           x.trigger == y.trigger;
}

}  // namespace

void ContactTracker::Update(std::vector<Touch> touches, std::vector<PhysicsEvent>& out) {
    // One entry per pair: its deepest point.
    std::sort(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) {
        // Distance is the last sort key, so of points at 0.01 and -0.02 for one pair, -0.02 comes
        // first and is the one unique keeps.
        return std::tie(x.idA, x.idB, x.distance) < std::tie(y.idA, y.idB, y.distance);
    });
    touches.erase(
        std::unique(touches.begin(), touches.end(), [](const Touch& x, const Touch& y) { return Key(x) == Key(y); }),
        touches.end());

    std::vector<PhysicsEvent> enters, stays, exits, contacts;
    std::vector<Touch> next;
    next.reserve(touches.size());
    auto begin = [&](const Touch& t) {
        // A rejected touch is not stored, so it is tested again next tick: a solid pair at 0.02
        // waits, and at 0.01 it starts.
        if (t.distance > (t.trigger ? kTriggerStart : kContactStart)) return;
        next.push_back(t);
        (t.trigger ? enters : contacts)
            .push_back({t.trigger ? PhysicsEventKind::TriggerEnter : PhysicsEventKind::CollisionEnter, t});
    };
    auto end = [&](const Touch& t) {
        if (t.trigger) exits.push_back({PhysicsEventKind::TriggerExit, t});
    };

    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < touches.size()) {
        if (j == touches.size() || (i < pairs_.size() && Key(pairs_[i]) < Key(touches[j]))) {
            end(pairs_[i++]);
        } else if (i == pairs_.size() || Key(touches[j]) < Key(pairs_[i])) {
            begin(touches[j++]);
        } else if (Same(pairs_[i], touches[j])) {
            // No distance test here: a known pair persists even when its gap has grown past the
            // start distance.
            next.push_back(touches[j]);
            if (touches[j].trigger) stays.push_back({PhysicsEventKind::TriggerStay, touches[j]});
            ++i, ++j;
        } else {
            // Same colliders, but one was rebuilt as a trigger or back: a new pair.
            end(pairs_[i++]);
            begin(touches[j++]);
        }
    }
    pairs_ = std::move(next);
    for (auto* list : {&enters, &stays, &exits, &contacts}) out.insert(out.end(), list->begin(), list->end());
}

void ContactTracker::Drop(uint64_t colliderId) {
    std::erase_if(pairs_, [&](const Touch& t) { return t.idA == colliderId || t.idB == colliderId; });
}

}  // namespace wt
