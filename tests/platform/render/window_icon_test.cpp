/*
 * Opens hidden windows with a good, a missing and a damaged icon, and reads the outcome from the
 * log. HiddenWindow supplies the options; each LogCapture is made before its window, so it is
 * listening when Open runs.
 */
#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/render/window.h"
#include "platform/system/temp_dir.h"

#include <cstdlib>

namespace wt {
namespace {

WindowOptions HiddenWindow(const std::filesystem::path& icon) {
    // SDL looks at this variable when its video starts, so it has to be set before Open; the 1
    // replaces a value already in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    o.icon = icon;
    return o;
}

TEST(WindowIcon, TheShippedIconIsTaken) {
    LogCapture log;
    Window window;
    ASSERT_EQ(window.Open(HiddenWindow(std::filesystem::path(WT_SOURCE_DIR) / "content/icons/worktruck_256.png")), "");
    EXPECT_FALSE(log.Mentions("icon")) << "a warning about the shipped icon";
}

// A missing or damaged icon is named in the log, and the window opens all the same.
TEST(WindowIcon, AnUnreadableIconIsNamedAndTheWindowOpens) {
    test::TempDir dir;
    // A true PNG signature followed by plain text: the start looks right, but no image can be
    // decoded.
    test::WriteFile(dir / "damaged.png", "\x89PNG\r\n\x1a\nnot a picture");
    for (const char* name : {"missing.png", "damaged.png"}) {
        SCOPED_TRACE(name);
        LogCapture log;
        Window window;
        EXPECT_EQ(window.Open(HiddenWindow(dir / name)), "");
        EXPECT_TRUE(window.open());
        EXPECT_TRUE(log.Mentions("cannot read the window's icon " + (dir / name).string() +
                                 "; the window keeps the desktop's default icon"));
    }
}

}  // namespace
}  // namespace wt
