#pragma once
// Asks the in-app review form to show on the 2nd, 5th and 7th start of this
// component, counted across runs in the profile, and never after that.
#include "platform/core/component.h"
#include "platform/sdk/review.h"

#include <memory>

namespace wt {

class appreview : public Component {
public:
    static constexpr float kReviewDelay = 1.f;

    std::shared_ptr<ReviewManager> _reviewManager;
    std::shared_ptr<ReviewInfo> _playReviewInfo;
    int launchCount = 0;

    // Whether the start with this number asks for a review.
    static bool AsksOnStart(int launchCount) { return launchCount == 2 || launchCount == 5 || launchCount == 7; }

    static void Describe(TypeInfo<appreview>& t);

protected:
    void Start() override;

private:
    Routine review();
};

}  // namespace wt
