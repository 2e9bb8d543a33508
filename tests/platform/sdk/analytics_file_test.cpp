/*
 * Checks that AnalyticsTimeStamp writes a clock time as UTC text with exactly three digits of
 * milliseconds, zeros included: 7 ms past the second ends in .007Z, and a bare date prints
 * midnight as 00:00:00.000Z.
 */
#include <gtest/gtest.h>

#include "platform/sdk/analytics_file.h"

using namespace wt;
using namespace std::chrono;

namespace {

TEST(AnalyticsTimeStamp, IsUtcToTheMillisecond) {
    const sys_days day = 2026y / 12 / 23;
    const struct {
        system_clock::time_point when;
        const char* text;
    } cases[] = {
        {day + 5h + 30min + 123ms, "2026-12-23T05:30:00.123Z"},
        {day + 23h + 59min + 59s + 7ms, "2026-12-23T23:59:59.007Z"},
        {sys_days{2024y / 2 / 29}, "2024-02-29T00:00:00.000Z"},
        // A clock set before 1970 still counts forwards within its second.
        {system_clock::time_point{} - 500ms, "1969-12-31T23:59:59.500Z"},
    };
    for (const auto& c : cases) EXPECT_EQ(AnalyticsTimeStamp(c.when), c.text);
}

}  // namespace
