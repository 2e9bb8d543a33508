/*
 * Checks the tip line of the loading screen against the list from LoadingHint::Tips(). The helpers
 * switch the Screen object of the Boot scene on and off and read the text of its Hint child, so
 * the rotation is driven by activation. The place in the list outlives a scene load but is put
 * back by the base fixture between tests, which is why the first tip shown in a test is entry 0.
 * The wording test reads the list directly and loads no scene.
 */
#include "frontend_test.h"

#include "frontend/loading.h"
#include "frontend/loading_hint.h"
#include "platform/ui/text.h"

#include <set>
#include <string>

using namespace wt;
using namespace wt::test;

namespace {

class LoadingHintTest : public FrontendTest {
protected:
    static std::string Shown() { return At("Screen/Hint")->GetComponent<Text>()->text; }
    static void ShowScreen() { At("Screen")->SetActive(true); }
    static void HideScreen() { At("Screen")->SetActive(false); }
};

TEST_F(LoadingHintTest, EachTimeTheScreenComesUpItShowsTheNextTipAndWrapsRound) {
    LoadNow("Boot");
    Frames();
    EXPECT_EQ(Shown(), "") << "a hidden screen shows no tip";
    const auto tips = LoadingHint::Tips();
    // With a single tip the wrap would show it twice running, and the check against the previous
    // tip could not hold.
    ASSERT_GE(tips.size(), 2u);
    std::string previous;
    // Runs two showings past the end: with 5 tips, i = 5 and i = 6 expect entries 0 and 1 again.
    for (size_t i = 0; i < tips.size() + 2; ++i) {
        SCOPED_TRACE(i);
        ShowScreen();
        // No frame runs between showing and reading, so the tip must be set during the activation
        // itself.
        EXPECT_EQ(Shown(), tips[i % tips.size()]);
        EXPECT_NE(Shown(), previous) << "the same tip twice in a row";
        previous = Shown();
        HideScreen();
    }
}

TEST_F(LoadingHintTest, TheButtonsLoadShowsATipAndTheCountCarriesAcrossSceneLoads) {
    LoadNow("Boot");
    Frames();
    At("Boot")->GetComponent<Loading>()->LoadLevelbtn("Moon");  // not in the list: the screen stays up
    EXPECT_EQ(Shown(), LoadingHint::Tips()[0]);
    LoadNow("Boot");  // a fresh screen, as after any scene load
    ShowScreen();
    EXPECT_EQ(Shown(), LoadingHint::Tips()[1]);
}

TEST_F(LoadingHintTest, TipsAreDistinctShortLinesThatNameADesktopControl) {
    std::set<std::string_view> seen;
    for (std::string_view tip : LoadingHint::Tips()) {
        SCOPED_TRACE(tip);
        EXPECT_TRUE(seen.insert(tip).second) << "listed twice";
        // One line of the tip's label at its size on the 1920-wide canvas.
        EXPECT_LE(tip.size(), 92u);
        EXPECT_TRUE(tip.starts_with("Tip: "));
        const bool namesControl = tip.find("key") != std::string_view::npos ||
                                  tip.find("press") != std::string_view::npos ||
                                  tip.find("mouse") != std::string_view::npos ||
                                  tip.find("Escape") != std::string_view::npos ||
                                  tip.find("F11") != std::string_view::npos;
        const bool namesPlace = tip.find("garage") != std::string_view::npos ||
                                tip.find("spot") != std::string_view::npos ||
                                tip.find("obstacle") != std::string_view::npos;
        EXPECT_TRUE(namesControl || namesPlace);
    }
    for (const char* topic : {"drive", "trailer", "hose", "crane", "garage"}) {
        bool found = false;
        for (std::string_view tip : LoadingHint::Tips()) found = found || tip.find(topic) != std::string_view::npos;
        EXPECT_TRUE(found) << "no tip about the " << topic;
    }
}

}  // namespace
