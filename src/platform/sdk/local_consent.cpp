/*
 * Answers consent questions from the configuration and a small file. The constructor reads a kept
 * answer, Update turns it and the configuration into a status, and the form step records the
 * configured answer when the status is Required. Both steps finish later on the network's thread,
 * so a mutex guards the status and the answer.
 */
#include "platform/sdk/local_consent.h"

#include "platform/core/json_file.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace wt {

const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

LocalConsent::LocalConsent(LocalSdkContext& context, std::filesystem::path store)
    : context_(context), store_(std::move(store)) {
    ReadStore();
}

// Called from the constructor alone, before another thread can know the object, hence no lock. A
// file that cannot be read leaves the status Unknown.
void LocalConsent::ReadStore() {
    if (store_.empty()) return;
    std::string text;
    if (!ReadWholeFile(store_, text)) return;
    try {
        const auto j = ParseJsonText(text, store_.string());
        // Another word, such as "yes", counts as no answer and leaves the status Unknown; a
        // missing or non-text "answer" throws and lands in the handler below.
        stored_ = j.at("answer").get<std::string>() == "granted" || j.at("answer").get<std::string>() == "refused";
        storedGranted_ = j.at("answer").get<std::string>() == "granted";
        if (stored_) status_ = ConsentStatus::Obtained;
    } catch (const std::exception& e) {
        // A damaged answer is no answer: the form is asked again.
        Log::Warning("{}: not a consent record ({}); asking again", store_.string(), e.what());
        stored_ = false;
    }
}

void LocalConsent::WriteStoreLocked() const {
    if (store_.empty()) return;
    std::error_code ec;
    std::filesystem::create_directories(store_.parent_path(), ec);
    std::ofstream out(store_, std::ios::trunc);
    out << nlohmann::json{{"answer", storedGranted_ ? "granted" : "refused"}}.dump() << "\n";
    if (!out) Log::Warning("{}: cannot keep the consent answer", store_.string());
}

void LocalConsent::Update(const ConsentRequestParameters&, ConsentCallback onUpdated) {
    // Read now, on the caller's thread, because the configuration belongs to the main thread and
    // the work below runs on another.
    const std::string error = context_.config.consent.updateError;
    const bool formRequired = context_.config.consent.formRequired;
    context_.DeliverLater([this, error, formRequired, onUpdated] {
        // A failed update leaves the old status, so an answer from an earlier run still counts.
        if (error.empty()) {
            std::lock_guard lock(mutex_);
            status_ = stored_ ? ConsentStatus::Obtained
                              : (formRequired ? ConsentStatus::Required : ConsentStatus::NotRequired);
        }
        if (onUpdated) onUpdated(error.empty() ? std::nullopt : std::optional<std::string>(error));
    });
}

void LocalConsent::LoadAndShowConsentFormIfRequired(ConsentCallback onDone) {
    const std::string error = context_.config.consent.formError;
    const bool granted = context_.config.consent.granted;
    context_.DeliverLater([this, error, granted, onDone] {
        std::optional<std::string> result;
        {
            std::lock_guard lock(mutex_);
            // With any other status, also before the first Update, the form is skipped and onDone
            // gets no error.
            if (status_ == ConsentStatus::Required) {
                if (!error.empty()) {
                    result = error;
                } else {
                    stored_ = true;
                    storedGranted_ = granted;
                    status_ = ConsentStatus::Obtained;
                    WriteStoreLocked();
                }
            }
        }
        // Called with the lock released, so that the callback may ask for Status or CanRequestAds.
        if (onDone) onDone(result);
    });
}

bool LocalConsent::CanRequestAds() const {
    std::lock_guard lock(mutex_);
    // A kept refusal gives Obtained and still false here; NotRequired allows ads with no answer at
    // all.
    return status_ == ConsentStatus::NotRequired || (status_ == ConsentStatus::Obtained && storedGranted_);
}

ConsentStatus LocalConsent::Status() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void LocalConsent::Reset() {
    std::lock_guard lock(mutex_);
    stored_ = false;
    storedGranted_ = false;
    // Ads stay off from here until another Update, and the form if one is required, has run.
    status_ = ConsentStatus::Unknown;
    if (!store_.empty()) {
        std::error_code ec;
        std::filesystem::remove(store_, ec);
    }
}

}  // namespace wt
