#pragma once
// Process-wide flags the stores and reward panels hand to each other. The
// component itself does nothing; it only gives the statics a home that
// scenes can name.
#include "platform/core/component.h"

#include <string>

namespace wt {

class GlobelValues : public Component {
public:
    // Store category whose tab was pressed last: "DashItem", "Shifter", "Steering", "Sticker" or "Vehicle".
    static std::string ItemType;
    // The reward slider's claim button was pressed since it last started.
    static bool CashAd;
    // The dashboard reward's claim button was pressed since it last started.
    static bool Dashboard;
};

}  // namespace wt
