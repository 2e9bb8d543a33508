/*
 * Simulates app starts by creating a fresh appreview object each time, with the number of starts
 * kept in Prefs under TimesLaunched. A start that qualifies logs its request, waits a second of
 * game time and then brings up the review form. Storing n in TimesLaunched beforehand makes the
 * next StartPrompt count as start n + 1, which is how the later tests reach a qualifying start
 * directly.
 */
#include "services_fixture.h"

#include "platform/core/clock.h"
#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"
#include "services/appreview.h"

using namespace wt;
using namespace wt::test;

class AppReviewTest : public ServicesTest {
protected:
    void SetUp() override { StartSdks(); }
    GameObject* StartPrompt() {
        GameObject* go = CreateGameObject("Review");
        go->AddComponent<appreview>();
        // The component counts the start in its first frame, so callers can read the new count on
        // return.
        Frames(1);
        return go;
    }
};

TEST_F(AppReviewTest, OnlyTheSecondFifthAndSeventhStartsAskForAReview) {
    for (int start = 1; start <= 9; ++start) {
        SCOPED_TRACE(start);
        // All nine starts share one log; without this the lines of start 2 would still be found at
        // start 3.
        log.Clear();
        GameObject* go = StartPrompt();
        EXPECT_EQ(Prefs::GetInt("TimesLaunched"), start);
        EXPECT_EQ(go->GetComponent<appreview>()->launchCount, start);
        EXPECT_TRUE(log.Contains("The App has been launched" + std::to_string(start) + "times"));
        const bool asks = start == 2 || start == 5 || start == 7;
        EXPECT_EQ(log.Contains("ReviewRequestSent"), asks);
        Seconds(1.2);
        // Contains compares the whole text, so "ReviewRequestSent" does not count as "Review". The
        // 1.2 s carry the sequence past its one-second wait.
        EXPECT_EQ(log.Contains("Review"), asks);
        Destroy(go);
        Frames(1);
    }
}

TEST_F(AppReviewTest, TheReviewFormShowsAfterASecondOfGameTime) {
    Prefs::SetInt("TimesLaunched", 1);
    Time::SetTimeScale(0);
    StartPrompt();
    Seconds(3);
    EXPECT_FALSE(log.Contains("Review"));  // the clock stands still
    Time::SetTimeScale(1);
    Seconds(1.1);
    EXPECT_TRUE(log.Contains("Review"));
    ASSERT_TRUE(RunUntil([&] { return OverlayPanel("Review") != nullptr; }));
    ASSERT_TRUE(RunUntil([&] { return log.Mentions("launchFlowOperation"); }));
    EXPECT_TRUE(log.Contains("launchFlowOperationLaunchReviewFlow(NoError)times"));
}

TEST_F(AppReviewTest, AFailedRequestEndsQuietlyAndTheCountStays) {
    ASSERT_EQ(sdks->Configure({{"review", {{"requestError", "Review service unavailable"}}}}), "");
    Prefs::SetInt("TimesLaunched", 4);
    GameObject* go = StartPrompt();
    Seconds(3);
    // This line appears after a failed request too; the missing launch result and the missing form
    // are what tell the failure apart.
    EXPECT_TRUE(log.Contains("Review"));
    EXPECT_FALSE(log.Mentions("launchFlowOperation"));
    EXPECT_EQ(OverlayPanel("Review"), nullptr);
    EXPECT_EQ(Prefs::GetInt("TimesLaunched"), 5);
    EXPECT_EQ(go->GetComponent<appreview>()->_playReviewInfo, nullptr);
}

TEST_F(AppReviewTest, TheSequenceEndsWithItsObject) {
    Prefs::SetInt("TimesLaunched", 6);
    GameObject* go = StartPrompt();
    // Start 7 has sent its request but is still inside the one-second wait, so destroying the
    // object cuts the sequence before "Review" is logged.
    Destroy(go);
    Seconds(3);
    EXPECT_TRUE(log.Contains("ReviewRequestSent"));
    EXPECT_FALSE(log.Contains("Review"));
}
