/*
 * Checks that the menu's promotion commands hand their configured URLs to the system's URL opener.
 * A shell script in the scratch folder takes the opener's place and writes its arguments to a
 * file; Opened() waits for the process, then reads and deletes that file. Presses and reads must
 * alternate, since another run of the script would replace the same file.
 */
#include "frontend_test.h"

#include "platform/system/detached_process.h"
#include "platform/system/open_url.h"

#include <fstream>
#include <functional>
#include <iterator>

using namespace wt;
using namespace wt::test;

namespace {

using namespace std::chrono_literals;

// The store pages are opened through a stand-in opener that writes down the URL it gets.
class MenuLinksTest : public FrontendTest {
protected:
    MenuLinksTest() {
        const auto opener = scratch / "opener.sh";
        // The script writes a .part file and renames it, so opened.txt appears only when complete.
        // It prints one line per argument, so a URL split in two would show. The temporary stream
        // closes at the end of this statement, before anything can run the script.
        std::ofstream(opener) << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$@\" > \"$(dirname \"$0\")/opened.part\"\n"
                                 "mv \"$(dirname \"$0\")/opened.part\" \"$(dirname \"$0\")/opened.txt\"\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        SetUrlOpener({opener.string()});
    }
    // The script lives in the base fixture's scratch folder, which is removed after this body, so
    // the opener is put back first.
    ~MenuLinksTest() override { SetUrlOpener({}); }

    std::string Opened() {
        EXPECT_TRUE(WaitForDetachedProcesses(10s));
        std::ifstream in(scratch / "opened.txt");
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        // Deleting the file keeps one URL from being read as the next result. If nothing was
        // opened there is no file and the text is empty, which the refusal test relies on.
        std::filesystem::remove(scratch / "opened.txt");
        return text;
    }
};

TEST_F(MenuLinksTest, EachPromotionOpensItsConfiguredStorePage) {
    struct Case {
        const char* name;
        std::function<void(MenuUserInterface&)> press;
        const char* url;
    };
    const Case cases[] = {
        {"Ad1", [](MenuUserInterface& m) { m.MenuUI("Ad1"); },
         "https://play.example/store/apps/details?id=com.worktruck.ad1"},
        {"QuiteAd", [](MenuUserInterface& m) { m.MenuUI("QuiteAd"); },
         "https://play.example/store/apps/details?id=com.worktruck.quit"},
        {"rate", [](MenuUserInterface& m) { m.MenuUI("rate"); },
         "https://play.example/store/apps/details?id=com.worktruck.game"},
        {"Link1", [](MenuUserInterface& m) { m.Link1(); },
         "https://play.example/store/apps/details?id=com.worktruck.link1"},
        {"Link2", [](MenuUserInterface& m) { m.Link2(); },
         "https://play.example/store/apps/details?id=com.worktruck.link2"},
    };
    LoadNow("MainMenu");
    Frames();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.press(*MenuUserInterface::Instance());
        EXPECT_EQ(Opened(), std::string(c.url) + "\n");
    }
}

TEST_F(MenuLinksTest, AnUnusableConfiguredUrlIsRefusedAndNothingStarts) {
    LoadNow("MainMenu");
    Frames();
    MenuUserInterface& menu = *MenuUserInterface::Instance();
    menu.Link1Url = "file:///etc/passwd";
    menu.Link1();
    EXPECT_EQ(Opened(), "");
    EXPECT_TRUE(log.Mentions("OpenURL: refused"));
}

}  // namespace
