#pragma once
// The consent part of the mobile ads SDK: updating what is known about the
// user's consent, the form, the status and whether ads may be requested.
// Callbacks arrive on the SDK's thread.
#include <functional>
#include <optional>
#include <string>

namespace wt {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
const char* ConsentStatusName(ConsentStatus status);

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

using ConsentCallback = std::function<void(std::optional<std::string> error)>;

class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    virtual void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) = 0;
    // Shows the form only when the last update said one is required.
    virtual void LoadAndShowConsentFormIfRequired(ConsentCallback onDone) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual ConsentStatus Status() const = 0;
    // Forgets the stored answer.
    virtual void Reset() = 0;
};

}  // namespace wt
