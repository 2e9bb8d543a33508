/*
 * Waits kSecondsShown after Start, then has the current GameDesign load its scene; without a
 * GameDesign nothing happens.
 */
#include "frontend/ad_not_available.h"

#include "level/game_design.h"
#include "platform/core/reflection.h"

namespace wt {

void AdNotAvailable::Start() { Invoke("RestartScene", kSecondsShown); }

void AdNotAvailable::RestartScene() {
    if (GameDesign* level = GameDesign::Instance()) level->LoadScene();
}

void AdNotAvailable::Describe(TypeInfo<AdNotAvailable>& t) { t.Method("RestartScene", &AdNotAvailable::RestartScene); }

}  // namespace wt
