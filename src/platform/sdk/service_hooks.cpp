/*
 * Each accessor hands out one process-wide slot, built on its first call.
 */
#include "platform/sdk/service_hooks.h"

namespace wt {

ServiceSlot<AdsHooks>& Services::Ads() {
    static ServiceSlot<AdsHooks> slot;
    return slot;
}

ServiceSlot<MaterialHooks>& Services::Materials() {
    static ServiceSlot<MaterialHooks> slot;
    return slot;
}

}  // namespace wt
