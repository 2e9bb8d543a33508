#include "platform/core/jointed_bodies.h"

#include "platform/core/engine.h"

namespace wt {

const JointedBodies* JointedBodies::Current() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    for (const auto& s : engine->systems())
        if (const auto* j = dynamic_cast<const JointedBodies*>(s.get())) return j;
    return nullptr;
}

}  // namespace wt
