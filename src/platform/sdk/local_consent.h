#pragma once
// Consent on the pretend network. The answer the user gives is the
// configured one; it is kept in a small file so that a later run does not
// ask again, until Reset forgets it.
#include "platform/sdk/consent.h"
#include "platform/sdk/local_context.h"

#include <filesystem>
#include <mutex>

namespace wt {

class LocalConsent : public ConsentSdk {
public:
    // `store` empty: nothing is kept between runs.
    LocalConsent(LocalSdkContext& context, std::filesystem::path store);

    void Update(const ConsentRequestParameters& parameters, ConsentCallback onUpdated) override;
    void LoadAndShowConsentFormIfRequired(ConsentCallback onDone) override;
    bool CanRequestAds() const override;
    ConsentStatus Status() const override;
    void Reset() override;

private:
    void ReadStore();
    void WriteStoreLocked() const;

    LocalSdkContext& context_;
    const std::filesystem::path store_;
    mutable std::mutex mutex_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool stored_ = false;         // an answer is kept
    bool storedGranted_ = false;  // and it allows ads
};

}  // namespace wt
