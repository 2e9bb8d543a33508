/*
 * Ties each services component type to a string name spelled exactly like the type, lower-case
 * appreview included; the frontend test fixture calls it before loading its scene list.
 */
#include "services/register_types.h"

#include "platform/core/reflection.h"
#include "services/ads_manager.h"
#include "services/adscaller.h"
#include "services/appreview.h"
#include "services/dialog_box.h"
#include "services/google_ad_mob_controller.h"

namespace wt {

void RegisterServicesTypes() {
    RegisterType<AdsManager>("AdsManager");
    RegisterType<GoogleAdMobController>("GoogleAdMobController");
    RegisterType<DialogBox>("DialogBox");
    RegisterType<Adscaller>("Adscaller");
    RegisterType<appreview>("appreview");
}

}  // namespace wt
