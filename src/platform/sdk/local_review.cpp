/*
 * Plays the review API through the local context, taking success or failure from the configured
 * error texts, where an empty text means success. Each call creates an operation, hands its
 * completion to the context and returns the operation for the caller to wait on. A request
 * produces the ReviewInfo that a launch needs; a launch completes after its form's callback has
 * run.
 */
#include "platform/sdk/local_review.h"

namespace wt {
namespace {

class LocalReviewManager : public ReviewManager {
public:
    explicit LocalReviewManager(LocalSdkContext& context) : context_(context) {}

    ReviewOperationPtr RequestReviewFlow() override {
        auto op = std::make_shared<ReviewOperation>("RequestReviewFlow");
        // Copied at the call: a configuration change made while the answer is pending affects the
        // next request, not this one.
        const std::string error = context_.config.review.requestError;
        context_.DeliverLater([op, error] {
            if (error.empty())
                op->Complete(ReviewErrorCode::NoError, std::make_shared<ReviewInfo>(ReviewInfo{"local"}));
            else
                op->Complete(ReviewErrorCode::ErrorRequest, nullptr, error);
        });
        return op;
    }

    ReviewOperationPtr LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) override {
        auto op = std::make_shared<ReviewOperation>("LaunchReviewFlow");
        if (!info) {
            // Without info no form is shown, yet the failure still travels through the context
            // like other results.
            context_.Deliver([op] { op->Complete(ReviewErrorCode::ErrorLaunch, nullptr, "no review information"); });
            return op;
        }
        const std::string error = context_.config.review.launchError;
        // The form's callback holds the context, not this manager, so the manager may be released
        // while the form is up.
        LocalSdkContext* context = &context_;
        context_.overlay.ShowForm("Review", "How do you like the game?", context_.config.reviewSeconds,
                                  [context, op, error] {
                                      context->Deliver([op, error] {
                                          if (error.empty())
                                              op->Complete(ReviewErrorCode::NoError, nullptr);
                                          else
                                              op->Complete(ReviewErrorCode::ErrorLaunch, nullptr, error);
                                      });
                                  });
        return op;
    }

private:
    LocalSdkContext& context_;
};

}  // namespace

const char* ReviewErrorCodeName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ErrorRequest:
            return "ErrorRequest";
        case ReviewErrorCode::ErrorLaunch:
            return "ErrorLaunch";
    }
    return "NoError";
}

void ReviewOperation::Complete(ReviewErrorCode code, std::shared_ptr<ReviewInfo> info, std::string errorText) {
    // Both fields must be set before Finish, because the accessors expose them as soon as isDone()
    // turns true.
    code_ = code;
    info_ = std::move(info);
    Finish(std::move(errorText));
}

// NoError is also the answer while running, so it means success only once isDone() is true.
ReviewErrorCode ReviewOperation::code() const { return isDone() ? code_ : ReviewErrorCode::NoError; }
std::shared_ptr<ReviewInfo> ReviewOperation::info() const { return isDone() ? info_ : nullptr; }

std::string ReviewOperation::ToString() const {
    return name_ + "(" + (isDone() ? ReviewErrorCodeName(code_) : "running") + ")";
}

// The manager keeps a reference to the context, so it must not be used after the owner of that
// context is gone.
std::shared_ptr<ReviewManager> LocalReview::CreateManager() { return std::make_shared<LocalReviewManager>(context_); }

}  // namespace wt
