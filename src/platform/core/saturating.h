#pragma once
// Sums of profile integers (cash, level and launch counters) that stop at the
// limits of int instead of wrapping: a player at the cash limit who earns more
// keeps the limit, and a hostile profile value cannot overflow.
#include <limits>

namespace wt {

inline int SaturatingAdd(int a, int b) {
    int sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

inline int SaturatingSub(int a, int b) {
    int difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace wt
