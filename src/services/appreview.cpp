/*
 * Counts starts in the preferences and, on the starts AsksOnStart picks, runs a coroutine that
 * creates a review manager, waits, requests the form's info and launches the flow with it. Each
 * SDK operation is awaited before its result is used.
 */
#include "services/appreview.h"

#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/sdk.h"

namespace wt {

void appreview::Start() {
    // A missing key reads as 0, so the first start stores 1. At the top of the int range the count
    // stays put instead of overflowing.
    launchCount = SaturatingAdd(Prefs::GetInt("TimesLaunched", 0), 1);
    Prefs::SetInt("TimesLaunched", launchCount);
    Log::Info("The App has been launched" + std::to_string(launchCount) + "times");
    if (AsksOnStart(launchCount)) {
        StartRoutine(review());
        Log::Info("ReviewRequestSent");
    }
}

Routine appreview::review() {
    ReviewSdk* sdk = Sdk::Review();
    if (!sdk) co_return;
    _reviewManager = sdk->CreateManager();
    co_await Wait(kReviewDelay);
    Log::Info("Review");
    ReviewOperationPtr request = _reviewManager->RequestReviewFlow();
    co_await WaitFor(request);
    // The count is already stored by now, so a request that fails is not repeated until the next
    // start AsksOnStart accepts.
    if (request->code() != ReviewErrorCode::NoError) co_return;
    _playReviewInfo = request->info();
    ReviewOperationPtr launch = _reviewManager->LaunchReviewFlow(_playReviewInfo);
    co_await WaitFor(launch);
    _playReviewInfo.reset();
    Log::Info("launchFlowOperation" + launch->ToString() + "times");
}

void appreview::Describe(TypeInfo<appreview>& t) { t.Field("launchCount", &appreview::launchCount); }

}  // namespace wt
