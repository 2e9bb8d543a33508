/*
 * Holds one process-wide SdkSet that Install replaces whole and the getters read. The set stores
 * raw pointers without owning them, so the installer must clear it before destroying the SDKs.
 * Nothing here locks.
 */
#include "platform/sdk/sdk.h"

namespace wt {
namespace {
SdkSet& Installed() {
    static SdkSet set;
    return set;
}
}  // namespace

void Sdk::Install(const SdkSet& set) { Installed() = set; }
MobileAdsSdk* Sdk::MobileAds() { return Installed().mobileAds; }
ConsentSdk* Sdk::Consent() { return Installed().consent; }
MediationSdk* Sdk::Mediation() { return Installed().mediation; }
EventAnalyticsSdk* Sdk::EventAnalytics() { return Installed().eventAnalytics; }
ReviewSdk* Sdk::Review() { return Installed().review; }
const AdsConfig* Sdk::Config() { return Installed().config; }
std::filesystem::path Sdk::DataDirectory() { return Installed().dataDir; }
AppStateNotifier* Sdk::AppState() { return MobileAds() ? &MobileAds()->AppStateEvents() : nullptr; }

}  // namespace wt
