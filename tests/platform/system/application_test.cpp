/*
 * Checks the process-wide state of Application: the quit request, which stays set until it is
 * reset, and the package identifier, which is replaced only by a well-formed reverse domain name.
 * Since this state outlives a test, each test that changes it puts it back.
 */
#include "platform/system/application.h"

#include "platform/core/log.h"

#include <gtest/gtest.h>

namespace wt {
namespace {

TEST(ApplicationTest, QuitIsRequestedUntilReset) {
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::QuitRequested());
    Application::ResetQuit();
    EXPECT_FALSE(Application::QuitRequested());
}

TEST(ApplicationTest, IdentifierDefaultsToTheGamesPackage) {
    EXPECT_EQ(Application::Identifier(), "com.worktruck.game");
}

TEST(ApplicationTest, IdentifierAcceptsOnlyReverseDomainNames) {
    Log::SetStderrEnabled(false);
    struct Case {
        const char* identifier;
        bool accepted;
    };
    const Case cases[] = {
        {"com.example.truck", true}, {"org.worktruck_2.Game", true}, {"a.b", true}, {"", false},
        {"worktruck", false},       // one segment
        {"com..game", false},       // empty segment
        {"com.worktruck.", false},  // trailing dot
        {".com.worktruck", false},  // leading dot
        {"com.2fast.game", false},  // segment starting with a digit
        {"com.work truck", false},  // space
        {"com.game&id=1", false},   // would break out of a store URL's query
        {"com.game\nX", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identifier);
        // A known good value set before each case shows that a refused identifier leaves the
        // earlier one in force, rather than clearing it or falling back to the default.
        Application::SetIdentifier("com.worktruck.before");
        LogCapture capture;
        EXPECT_EQ(Application::SetIdentifier(c.identifier), c.accepted);
        EXPECT_EQ(Application::Identifier(), c.accepted ? c.identifier : "com.worktruck.before");
        EXPECT_EQ(capture.Mentions("refused identifier"), !c.accepted);
    }
    // Without this, a test that runs later and expects the default would see the last value set
    // here.
    Application::SetIdentifier(Application::kDefaultIdentifier);
}

}  // namespace
}  // namespace wt
