/*
 * Checks that the static ProgressAnalytics calls go to whichever service was installed last, in
 * call order and with their arguments, and are dropped while none is installed.
 */
#include <gtest/gtest.h>

#include "platform/sdk/progress_analytics.h"

using namespace wt;

TEST(ProgressAnalyticsTest, CallsReachTheInstalledServiceOrAreDropped) {
    ProgressAnalytics::Install(nullptr);
    ProgressAnalytics::CustomEvent("dropped");  // no service: nothing to reach, nothing breaks
    auto rec = std::make_shared<RecordingProgressAnalytics>();
    ProgressAnalytics::Install(rec);
    ProgressAnalytics::Initialize();
    ProgressAnalytics::CustomEvent("level_start0");
    ProgressAnalytics::ProgressionEvent(ProgressionStatus::Complete, "LevelComplete", "3");
    using E = RecordingProgressAnalytics::Event;
    EXPECT_EQ(rec->events, (std::vector<E>{{"initialize", "", "", ""},
                                           {"custom", "level_start0", "", ""},
                                           {"progression", "Complete", "LevelComplete", "3"}}));
    // The installed service belongs to the whole process, so it is removed here to keep later
    // tests from recording into it.
    ProgressAnalytics::Install(nullptr);
}
