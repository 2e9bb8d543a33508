/*
 * Polls GameDesign::CheckInternet from Update, skipping frames without a GameDesign.
 */
#include "frontend/check_internat.h"

#include "level/game_design.h"

namespace wt {

void CheckInternat::Update() {
    if (GameDesign* level = GameDesign::Instance()) level->CheckInternet();
}

}  // namespace wt
