#pragma once
// The tip line of a loading screen: each time a loading screen comes up it
// shows the next tip of a fixed list, so a player sees a different one each
// load and a scripted run sees the same ones in the same order.
#include "platform/core/component.h"
#include "platform/ui/text.h"

#include <span>
#include <string_view>

namespace wt {

class LoadingHint : public Component {
public:
    Ref<Text> hintText;

    // Every tip, in the order they are shown.
    static std::span<const std::string_view> Tips();
    // The tip the next loading screen shows; starts at the first in every run.
    static size_t NextTip() { return next_; }
    static void ResetTips() { next_ = 0; }

    static void Describe(TypeInfo<LoadingHint>& t);

protected:
    void OnEnable() override;

private:
    static inline size_t next_ = 0;
};

}  // namespace wt
