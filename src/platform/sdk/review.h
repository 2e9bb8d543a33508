#pragma once
// The in-app review API: ask for a review flow, then launch it. Both are
// asynchronous operations a routine waits on.
#include "platform/core/async_operation.h"

#include <memory>
#include <string>

namespace wt {

enum class ReviewErrorCode { NoError, ErrorRequest, ErrorLaunch };
const char* ReviewErrorCodeName(ReviewErrorCode code);

struct ReviewInfo {
    std::string token;
};

// error() of the base holds the text; code() the kind. Read both after isDone().
class ReviewOperation : public AsyncOperation {
public:
    explicit ReviewOperation(std::string name) : name_(std::move(name)) {}
    void Complete(ReviewErrorCode code, std::shared_ptr<ReviewInfo> info, std::string errorText = {});
    ReviewErrorCode code() const;
    std::shared_ptr<ReviewInfo> info() const;
    // "RequestReviewFlow(NoError)"; "(running)" until done.
    std::string ToString() const;

private:
    std::string name_;
    ReviewErrorCode code_ = ReviewErrorCode::NoError;  // written before Finish
    std::shared_ptr<ReviewInfo> info_;
};

using ReviewOperationPtr = std::shared_ptr<ReviewOperation>;

class ReviewManager {
public:
    virtual ~ReviewManager() = default;
    virtual ReviewOperationPtr RequestReviewFlow() = 0;
    virtual ReviewOperationPtr LaunchReviewFlow(std::shared_ptr<ReviewInfo> info) = 0;
};

class ReviewSdk {
public:
    virtual ~ReviewSdk() = default;
    virtual std::shared_ptr<ReviewManager> CreateManager() = 0;
};

}  // namespace wt
