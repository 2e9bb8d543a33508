/*
 * Checks where the game looks for its content folder and which relative order the sources have.
 * SetUp lays out several kinds of installation under one temporary folder, and the tests hand
 * Content::Locate an executable path and an environment value, then compare the root and the
 * problem text it returns. A successful search gives a root and an empty problem; a failed one
 * gives an empty root and a reason. The last test leaves the temporary folder aside and runs the
 * search on the test program itself.
 */
#include "platform/core/content.h"

#include "platform/system/temp_dir.h"

#include <gtest/gtest.h>

#include <optional>

namespace wt {
namespace {

namespace fs = std::filesystem;

// An installed game, a build tree beside its source tree (with a staged install inside it), a build tree
// whose source is gone, and a lone executable.
class ContentLocateTest : public ::testing::Test {
protected:
    // No executables are created, so Locate has to work from the path it is given alone. The
    // folder broken/src/content is left out on purpose, while the file in broken/build still names
    // it.
    void SetUp() override {
        for (const char* dir : {"usr/share/worktruck/content", "src/content", "build/stage/share/worktruck/content",
                                "elsewhere/content", "broken/build"})
            fs::create_directories(dir_ / dir);
        // This file marks a folder as a build tree and holds the path of the source content. The
        // path ends in a newline, which must not become part of the root.
        test::WriteFile(dir_ / "build" / Content::kBuildTreeFile, (dir_ / "src/content").string() + "\n");
        test::WriteFile(dir_ / "broken/build" / Content::kBuildTreeFile, (dir_ / "broken/src/content").string() + "\n");
    }
    test::TempDir dir_;
};

TEST_F(ContentLocateTest, TakesTheEnvironmentThenTheInstallThenTheBuildTree) {
    struct Case {
        const char* name;
        const char* executable;
        std::optional<std::string> environment;  // under the temporary folder
        const char* expected;                    // under the temporary folder
    };
    // The staged install lies below build and so matches both rules. Its own share folder must win
    // over the source content named by the build tree.
    const Case cases[] = {
        {"installed", "usr/bin/worktruck", std::nullopt, "usr/share/worktruck/content"},
        {"a test in a build tree", "build/tests/platform/core/core_tests", std::nullopt, "src/content"},
        {"the game in a build tree", "build/src/app/worktruck", std::nullopt, "src/content"},
        {"an install staged inside a build tree", "build/stage/bin/worktruck", std::nullopt,
         "build/stage/share/worktruck/content"},
        {"the environment before the install", "usr/bin/worktruck", "elsewhere/content", "elsewhere/content"},
        {"the environment before the build tree", "build/src/app/worktruck", "elsewhere/content", "elsewhere/content"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The string is kept in a local because Locate gets a bare pointer into it. An unset
        // variable is passed as nullptr, which differs from an empty string.
        const std::string environment = c.environment ? (dir_.path() / *c.environment).string() : "";
        const Content::Found found =
            Content::Locate(dir_ / c.executable, c.environment ? environment.c_str() : nullptr);
        EXPECT_EQ(found.root, dir_ / c.expected);
        EXPECT_EQ(found.problem, "");
    }
}

TEST_F(ContentLocateTest, AnEmptyEnvironmentCountsAsUnset) {
    EXPECT_EQ(Content::Locate(dir_ / "usr/bin/worktruck", "").root, dir_ / "usr/share/worktruck/content");
}

TEST_F(ContentLocateTest, SaysWhyNothingWasFound) {
    struct Case {
        const char* name;
        fs::path executable;
        std::optional<std::string> environment;
        std::string problem;
    };
    const std::string missing = (dir_ / "nowhere").string();
    // The first case uses the installed executable, whose content does exist: a wrong environment
    // value is reported rather than passed over for the install.
    const Case cases[] = {
        {"the environment names no folder", dir_ / "usr/bin/worktruck", missing,
         "WORKTRUCK_CONTENT names " + missing + ", which is not a folder"},
        {"a lone executable", dir_ / "lone/bin/worktruck", std::nullopt,
         "no content folder: " + (dir_ / "lone/share/worktruck/content").string() +
             " is not there and the game is not in a build tree; give it with --content DIR or WORKTRUCK_CONTENT"},
        {"a build tree whose source is gone", dir_ / "broken/build/src/app/worktruck", std::nullopt,
         "no content folder: the build tree names " + (dir_ / "broken/src/content").string() +
             ", which is not a folder"},
        {"no executable known", fs::path(), std::nullopt,
         "no content folder: the game cannot tell where it was started from; give it with --content DIR or "
         "WORKTRUCK_CONTENT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Content::Found found = Content::Locate(c.executable, c.environment ? c.environment->c_str() : nullptr);
        EXPECT_EQ(found.root, fs::path());
        EXPECT_EQ(found.problem, c.problem);
    }
}

// This very test program lives in the build tree and so finds the source tree's content.
TEST(ContentLocate, ThisBuildTreeFindsTheSourceContent) {
    // On Linux this link leads to the running program, so the search starts from the real build
    // tree.
    const Content::Found found = Content::Locate(fs::read_symlink("/proc/self/exe"), nullptr);
    EXPECT_EQ(found.root, fs::path(WT_SOURCE_DIR) / "content");
    EXPECT_TRUE(fs::exists(found.root / "scenes.json"));
}

}  // namespace
}  // namespace wt
