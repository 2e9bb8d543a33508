/*
 * Reads the advert settings from JSON and checks every value before it takes effect. LoadAdsConfig
 * parses a file and hands it to AdsConfig::Apply, which can also lay a further patch over a
 * configuration in use. Apply lets ApplyTo work on a copy; the small checkers below throw BadValue
 * with the key's name, and Apply turns that into its returned text. Keys a patch leaves out keep
 * their values.
 */
#include "platform/sdk/ads_config.h"

#include "platform/core/json_file.h"

#include <fmt/format.h>

#include <stdexcept>

namespace wt {
namespace {

using Json = nlohmann::json;

// Indexed by the value of AdFormat, and by the same index into fill and seconds, so the order here
// has to follow the enum.
const char* const kFormatKeys[] = {
    "banner", "rect", "interstitial", "rewarded", "appOpen", "mediationInterstitial", "mediationRewarded"};

struct BadValue : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Both bounds are allowed. The test is written as a negated "in range" so that NaN, which fails
// every comparison, is refused too.
double Number(const Json& j, const std::string& key, double low, double high) {
    if (!j.is_number()) throw BadValue(key + ": must be a number");
    const double v = j.get<double>();
    if (!(v >= low && v <= high)) throw BadValue(fmt::format("{}: must be from {} to {}", key, low, high));
    return v;
}

std::string Text(const Json& j, const std::string& key) {
    if (!j.is_string()) throw BadValue(key + ": must be a text");
    return j.get<std::string>();
}

bool Flag(const Json& j, const std::string& key) {
    if (!j.is_boolean()) throw BadValue(key + ": must be true or false");
    return j.get<bool>();
}

// Gives back the same reference, so the check can stand in the head of a range-for without copying
// the object.
const Json& Object(const Json& j, const std::string& key) {
    if (!j.is_object()) throw BadValue(key + ": must be an object");
    return j;
}

// The 7 is the length of kFormatKeys and has to change with it.
int FormatIndex(const std::string& key, const std::string& where) {
    for (int i = 0; i < 7; ++i)
        if (key == kFormatKeys[i]) return i;
    throw BadValue(where + "." + key + ": unknown advert format");
}

// Writes each key as it comes and throws at the first bad one, with the earlier keys already
// written; that is why Apply passes a copy.
void ApplyTo(AdsConfig& c, const Json& patch) {
    Object(patch, "the configuration");
    for (auto& [key, v] : patch.items()) {
        // Skipped whatever its value, but only at the top level: inside "fill" or "consent" it is
        // an unknown key.
        if (key == "comment") continue;
        if (key == "seed") {
            // The parser stores whole numbers of 0 or more as unsigned, while JSON built in code
            // may hold them as signed, so only the signed kind is tested for being negative. 3.0
            // is refused, as it is not an integer to the library.
            if (!v.is_number_integer() || (!v.is_number_unsigned() && v.get<int64_t>() < 0))
                throw BadValue("seed: must be a whole number of 0 or more");
            c.seed = v.get<uint64_t>();
        } else if (key == "latency") {
            c.latency = Number(v, key, 0, 3600);
        } else if (key == "fill") {
            // One number sets all the formats; an object sets just those it names, so {"banner":
            // 0.5} leaves the other six alone.
            if (v.is_number()) {
                const double all = Number(v, key, 0, 1);
                for (double& f : c.fill) f = all;
            } else {
                for (auto& [format, value] : Object(v, key).items())
                    c.fill[FormatIndex(format, key)] = Number(value, key + "." + format, 0, 1);
            }
        } else if (key == "seconds") {
            for (auto& [format, value] : Object(v, key).items()) {
                // Not an advert format, so it is taken before FormatIndex would refuse it.
                if (format == "review") {
                    c.reviewSeconds = Number(value, key + ".review", 0, 3600);
                    continue;
                }
                const int i = FormatIndex(format, key);
                // Indexes 2 to 4 are interstitial, rewarded and appOpen, the range Countdown
                // reads; "banner" (0) and "mediationRewarded" (6) are refused.
                if (i < 2 || i > 4) throw BadValue(key + "." + format + ": only full-screen formats count down");
                c.seconds[i] = Number(value, key + "." + format, 0, 3600);
            }
        } else if (key == "failToOpen") {
            c.failToOpen = Number(v, key, 0, 1);
        } else if (key == "revenueChance") {
            c.revenueChance = Number(v, key, 0, 1);
        } else if (key == "errors") {
            if (!v.is_array() || v.empty()) throw BadValue("errors: must be a list of at least one text");
            std::vector<std::string> errors;
            for (auto& e : v) errors.push_back(Text(e, "errors[]"));
            // The new list replaces the old one rather than adding to it.
            c.errors = std::move(errors);
        } else if (key == "consent") {
            for (auto& [k, value] : Object(v, key).items()) {
                const std::string where = "consent." + k;
                if (k == "answer") {
                    const std::string a = Text(value, where);
                    if (a != "granted" && a != "refused")
                        throw BadValue(where + ": must be \"granted\" or \"refused\"");
                    c.consent.granted = a == "granted";
                } else if (k == "formRequired") {
                    c.consent.formRequired = Flag(value, where);
                } else if (k == "updateError") {
                    c.consent.updateError = Text(value, where);
                } else if (k == "formError") {
                    c.consent.formError = Text(value, where);
                } else {
                    throw BadValue(where + ": unknown key");
                }
            }
        } else if (key == "review") {
            for (auto& [k, value] : Object(v, key).items()) {
                const std::string where = "review." + k;
                if (k == "requestError")
                    c.review.requestError = Text(value, where);
                else if (k == "launchError")
                    c.review.launchError = Text(value, where);
                else
                    throw BadValue(where + ": unknown key");
            }
        } else if (key == "testDeviceId") {
            c.testDeviceId = Text(v, key);
        } else if (key == "keyword") {
            c.keyword = Text(v, key);
        } else if (key == "storeUrlPrefix") {
            c.storeUrlPrefix = Text(v, key);
        } else if (key == "reachabilityUrl") {
            c.reachabilityUrl = Text(v, key);
        } else {
            throw BadValue(key + ": unknown key");
        }
    }
}

}  // namespace

const char* AdFormatKey(AdFormat format) { return kFormatKeys[static_cast<int>(format)]; }

// Formats outside the full-screen range give 0, whatever their slot in seconds holds.
double AdsConfig::Countdown(AdFormat f) const {
    const int i = static_cast<int>(f);
    return i >= 2 && i <= 4 ? seconds[i] : 0;
}

// All or nothing: with {"fill": 0.5, "latency": -1} the copy has its fill changed before latency
// throws, and *this keeps both old values. Returns the first problem found, or an empty text on
// success.
std::string AdsConfig::Apply(const nlohmann::json& patch) {
    AdsConfig next = *this;
    try {
        ApplyTo(next, patch);
    } catch (const BadValue& e) {
        return e.what();
    }
    *this = std::move(next);
    return {};
}

// The file is laid over a default AdsConfig, so it need only name what differs. error is written
// on failure only; a caller should test the result, not the text.
std::optional<AdsConfig> LoadAdsConfig(const std::filesystem::path& file, std::string& error) {
    std::string text;
    if (!ReadWholeFile(file, text)) {
        error = file.string() + ": cannot read the advert configuration";
        return std::nullopt;
    }
    Json j;
    try {
        j = ParseJsonText(text, file.string());
    } catch (const JsonError& e) {
        error = file.string() + ": not JSON at " + e.place() + ": " + e.detail();
        return std::nullopt;
    }
    AdsConfig config;
    if (std::string why = config.Apply(j); !why.empty()) {
        error = file.string() + ": " + why;
        return std::nullopt;
    }
    return config;
}

// Shortens an identifier for showing: "abcdefghijkl" becomes "abcd…ijkl". With 8 bytes or fewer
// the two ends would give away the whole text, so it becomes stars of the same length.
std::string MaskIdentifier(const std::string& id) {
    if (id.size() <= 8) return std::string(id.size(), '*');
    return id.substr(0, 4) + "\u2026" + id.substr(id.size() - 4);
}

}  // namespace wt
