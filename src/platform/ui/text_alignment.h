/*
 * Names the nine places text can take in its rectangle and pairs each with its name as a string.
 */
#pragma once
// Where text sits within its rectangle.
#include "platform/core/field_traits.h"

namespace wt {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace wt

// This stands outside the namespace, hence the full wt:: names. A new enumerator needs its own
// pair here as well.
WT_ENUM_NAMES(wt::TextAlignment, {"UpperLeft", wt::TextAlignment::UpperLeft},
              {"UpperCenter", wt::TextAlignment::UpperCenter}, {"UpperRight", wt::TextAlignment::UpperRight},
              {"MiddleLeft", wt::TextAlignment::MiddleLeft}, {"MiddleCenter", wt::TextAlignment::MiddleCenter},
              {"MiddleRight", wt::TextAlignment::MiddleRight}, {"LowerLeft", wt::TextAlignment::LowerLeft},
              {"LowerCenter", wt::TextAlignment::LowerCenter}, {"LowerRight", wt::TextAlignment::LowerRight});
