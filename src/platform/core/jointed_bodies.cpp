#include "platform/core/jointed_bodies.h"

#include "platform/core/engine.h"

namespace wt {

const JointedBodies* JointedBodies::Current() {
    // Answered by whichever engine system implements it (the physics system).
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<const JointedBodies>() : nullptr;
}

}  // namespace wt
