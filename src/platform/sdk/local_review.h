#pragma once
// The review API on the pretend network: a request answers after the
// latency; a launch shows a small form and finishes when it closes.
#include "platform/sdk/local_context.h"
#include "platform/sdk/review.h"

namespace wt {

class LocalReview : public ReviewSdk {
public:
    explicit LocalReview(LocalSdkContext& context) : context_(context) {}
    std::shared_ptr<ReviewManager> CreateManager() override;

private:
    LocalSdkContext& context_;
};

}  // namespace wt
