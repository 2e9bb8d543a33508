#include "platform/core/solid_sweep.h"

#include "platform/core/engine.h"

namespace wt {

const SolidSweep* SolidSweep::Current() {
    // Answered by whichever engine system implements it (the physics system).
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<const SolidSweep>() : nullptr;
}

}  // namespace wt
