#pragma once
// The named input axes and how a digital axis moves.
#include "platform/input/keys.h"

#include <array>
#include <optional>
#include <string_view>

namespace wt {

struct AxisDefinition {
    std::string_view name;
    std::array<Key, 2> negative;
    std::array<Key, 2> positive;
};

inline constexpr std::array<AxisDefinition, 2> kAxes = {{
    {"Horizontal", {Key::LeftArrow, Key::A}, {Key::RightArrow, Key::D}},
    {"Vertical", {Key::DownArrow, Key::S}, {Key::UpArrow, Key::W}},
}};

// Position in kAxes; none for a name that is not an axis.
std::optional<size_t> AxisIndex(std::string_view name);

// Keys give -1, 0 or 1; the smoothed value eases towards that, and jumps to 0
// first when the direction reverses, so that steering left after right does
// not have to unwind.
class SmoothedAxis {
public:
    static constexpr float kUnitsPerSecond = 3.f;

    void Step(float raw, float unscaledDt);
    float raw() const { return raw_; }
    float value() const { return value_; }

private:
    float raw_ = 0;
    float value_ = 0;
};

}  // namespace wt
