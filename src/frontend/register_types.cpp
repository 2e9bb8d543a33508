/*
 * Ties front end component classes to the text names by which scene files find them; a name
 * changed here no longer matches scenes saved with the old one.
 */
#include "frontend/register_types.h"

#include "frontend/ad_not_available.h"
#include "frontend/check_internat.h"
#include "frontend/loading.h"
#include "frontend/loading_hint.h"
#include "frontend/menu_user_interface.h"
#include "frontend/sceneload.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterFrontendTypes() {
    RegisterType<MenuUserInterface>("MenuUserInterface");
    RegisterType<Loading>("Loading");
    RegisterType<Sceneload>("Sceneload");
    RegisterType<LoadingHint>("LoadingHint");
    RegisterType<AdNotAvailable>("AdNotAvailable");
    RegisterType<CheckInternat>("CheckInternat");
}

}  // namespace wt
