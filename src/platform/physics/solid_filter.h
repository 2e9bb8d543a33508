#pragma once
// What a query that looks for solids in the way (a ball swept for an eye, a
// body set down somewhere) passes through: triggers, the bodies it is told
// to, and colliders on or below the objects it is told to pass by.
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/world_records.h"

#include <algorithm>
#include <span>
#include <vector>

namespace wt {

inline bool CountsAsSolid(const ObjectTag* tag, const std::vector<const BodyRecord*>& bodies,
                          std::span<const GameObject* const> passBy) {
    if (!tag) return true;
    if (tag->collider && tag->collider->trigger) return false;
    if (tag->body && std::find(bodies.begin(), bodies.end(), tag->body) != bodies.end()) return false;
    // A collider with no body of its own, on a passed object or below it.
    if (tag->collider)
        for (const Transform* t = tag->collider->transform; t; t = t->parent())
            if (std::find(passBy.begin(), passBy.end(), t->gameObject()) != passBy.end()) return false;
    return true;
}

}  // namespace wt
