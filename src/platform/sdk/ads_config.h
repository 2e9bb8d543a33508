#pragma once
// How the local ad networks, consent and review behave: fill rates, load
// latency, error texts, the consent answer, and the configured identifiers
// and addresses. Read from content/config/ads.json (or --ads-config FILE);
// scripts patch it while the game runs.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wt {

enum class AdFormat { Banner, Rect, Interstitial, Rewarded, AppOpen, MediationInterstitial, MediationRewarded };
const char* AdFormatKey(AdFormat format);  // the key under "fill" and "seconds"

struct ConsentConfig {
    bool granted = true;       // "answer": "granted" or "refused"
    bool formRequired = true;  // a first run has to show the form
    std::string updateError;   // empty: the information update succeeds
    std::string formError;     // empty: the form completes
};

struct ReviewConfig {
    std::string requestError;  // empty: a review flow is granted
    std::string launchError;
};

struct AdsConfig {
    uint64_t seed = 1;
    double latency = 0.5;                    // seconds from request to answer
    double fill[7] = {1, 1, 1, 1, 1, 1, 1};  // by AdFormat
    double seconds[5] = {0, 0, 5, 10, 3};    // countdown of full-screen formats (Interstitial, Rewarded, AppOpen)
    double reviewSeconds = 3;                // the review form closes itself after this
    double failToOpen = 0;                   // chance a ready full-screen advert fails to open
    double revenueChance = 0.5;              // chance an impression report carries a revenue
    std::vector<std::string> errors{"No fill"};
    ConsentConfig consent;
    ReviewConfig review;
    std::string testDeviceId;
    std::string keyword;  // the sample keyword of keyword requests
    std::string storeUrlPrefix;
    std::string reachabilityUrl;

    double Fill(AdFormat f) const { return fill[static_cast<int>(f)]; }
    double Countdown(AdFormat f) const;

    // Applies the keys present in `patch` over this configuration. On a bad
    // key or value returns the reason ("consent.answer: ...") and changes nothing.
    std::string Apply(const nlohmann::json& patch);
};

// Reads a configuration file; an error names the file and the key.
std::optional<AdsConfig> LoadAdsConfig(const std::filesystem::path& file, std::string& error);

// "ca-a…8111": enough to tell identifiers apart in a log line, not enough to reuse them.
std::string MaskIdentifier(const std::string& id);

}  // namespace wt
