/*
 * Tests the layer checks on small made-up trees, then runs them on the real source tree. CheckAll
 * performs the whole sequence, from reading the table to the link lines, on a root folder. A Tree
 * starts out faultless in a temporary folder; a breach rewrites or adds one file, and the test
 * looks for the message it must cause.
 */
#include <gtest/gtest.h>

#include "tree/layer_check.h"

#include <cstdlib>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

using namespace wt::tree;
namespace fs = std::filesystem;

namespace {

Problems CheckAll(const fs::path& root) {
    Problems problems;
    const LayerTable table = ReadLayerTable(root / "docs/architecture.md", problems);
    CheckTable(table, root / "src", problems);
    CheckIncludes(table, root / "src", problems);
    CheckLinks(table, root / "src", problems);
    return problems;
}

// No problems give "", so a comparison with "" that fails prints the full list of what was found.
std::string Joined(const Problems& problems) {
    std::string all;
    for (const std::string& p : problems) all += p + "\n";
    return all;
}

// A tree of three folders in three layers, as the game's is, in a folder of its own.
class Tree {
public:
    Tree() {
        std::string pattern = (fs::temp_directory_path() / "wt-layers-XXXXXX").string();
        // mkdtemp replaces the X's in the string it is given and creates the folder, so the
        // pattern must be writable and the root is taken from it afterwards.
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root = pattern;
        Write("docs/architecture.md", "# Layers\n\n" + std::string(kTable));
        Write("src/platform/core/object.h", "#pragma once\n");
        // No link call here: the table gives platform/core a dash, and an empty row asks for none.
        Write("src/platform/core/CMakeLists.txt", "add_library(core STATIC object.cpp)\n");
        Write("src/platform/ui/button.h", "#pragma once\n#include \"platform/core/object.h\"\n");
        Write("src/platform/ui/CMakeLists.txt",
              "add_library(ui STATIC x.cpp)\ntarget_link_libraries(ui PUBLIC core SDL2::SDL2)\n");
        // Takes in the allowed kinds together: an include from its own folder, one from a folder
        // in its row, and one in angle brackets.
        Write("src/level/game.cpp",
              "#include \"level/game.h\"\n#include \"platform/ui/button.h\"\n#include <vector>\n");
        Write("src/level/game.h", "#pragma once\n#include \"platform/core/object.h\"\n");
        Write("src/level/CMakeLists.txt",
              "add_library(level STATIC game.cpp)\ntarget_link_libraries(level PUBLIC\n  core ui)\n");
    }
    ~Tree() {
        // With an error code the removal does not throw, which a destructor must not do.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Makes missing folders and overwrites an existing file, which is how a breach spoils a good
    // one. The stream is a temporary, so the text is written out before the checks read it.
    void Write(const std::string& name, const std::string& text) const {
        fs::create_directories((root / name).parent_path());
        std::ofstream(root / name) << text;
    }

    // A copy would share the folder, and the first of the two to go would delete it under the
    // other.
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    static constexpr const char* kTable =
        "<!-- layer table: begin -->\n"
        "| folder | may include and link |\n"
        "|---|---|\n"
        "| `platform/core` | — |\n"
        "| `platform/ui` | `platform/core` |\n"
        "| `level` | `platform/core`, `platform/ui` |\n"
        "<!-- layer table: end -->\n";
    fs::path root;
};

// Puts `with` in place of the first `what` in `text`.
std::string Replaced(std::string text, const std::string& what, const std::string& with) {
    // `what` must occur in the text; otherwise find gives npos and replace throws.
    return text.replace(text.find(what), what.size(), with);
}

TEST(LayerCheck, ATreeThatKeepsToItsTableHasNoProblems) {
    Tree tree;
    EXPECT_EQ(Joined(CheckAll(tree.root)), "");
}

TEST(LayerCheck, EachBreachIsNamedWithItsFileAndLine) {
    // `named` is a piece of the expected message, long enough to hold the file and line where the
    // message has them.
    struct Case {
        const char* what;
        std::function<void(Tree&)> breach;
        const char* named;
    };
    const Case cases[] = {
        {"platform includes the level",
         [](Tree& f) { f.Write("src/platform/ui/button.h", "#pragma once\n\n#include \"level/game.h\"\n"); },
         "src/platform/ui/button.h:3: platform/ui may not include \"level/game.h\" (level is not in its row"},
        {"an include that names nothing",
         [](Tree& f) { f.Write("src/level/game.h", "#pragma once\n#include \"level/gone.h\"\n"); },
         "src/level/game.h:2: includes \"level/gone.h\", which is no file under src/"},
        {"a folder the table leaves out", [](Tree& f) { f.Write("src/rewards/cash.h", "#pragma once\n"); },
         "layer table: src/rewards has no row"},
        {"a library linking what its row forbids",
         [](Tree& f) { f.Write("src/platform/ui/CMakeLists.txt", "target_link_libraries(ui PUBLIC core level)\n"); },
         "src/platform/ui/CMakeLists.txt:1: ui links level (level is not in platform/ui's row"},
        {"a library linking less than its row",
         [](Tree& f) { f.Write("src/level/CMakeLists.txt", "target_link_libraries(level PUBLIC core)\n"); },
         "src/level/CMakeLists.txt: level does not link ui (platform/ui is in its row"},
        {"a cycle in the table",
         [](Tree& f) { f.Write("docs/architecture.md", Replaced(Tree::kTable, "| — |", "| `level` |")); },
         "layer table: a cycle: "},
        {"a row the table cannot read",
         [](Tree& f) {
             f.Write("docs/architecture.md", "\n" + Replaced(Tree::kTable, "| `level`", "level: core\n| `level`"));
         },
         "docs/architecture.md:7: not a row of the layer table: level: core"},
        {"a doc without the table", [](Tree& f) { f.Write("docs/architecture.md", "# Layers\n"); },
         "no line \"<!-- layer table: begin -->\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh tree for each case, so one breach cannot colour the next.
        Tree tree;
        c.breach(tree);
        const std::string found = Joined(CheckAll(tree.root));
        // Looks for the message among others, since one breach may cause several: the cycle case
        // also leaves core without the link to level that its new row asks for.
        EXPECT_NE(found.find(c.named), std::string::npos) << found;
    }
}

// The game's own tree against the table in docs/architecture.md.
TEST(Layers, EveryIncludeAndLinkUnderSrcFollowsTheLayerTable) {
    // Reports each problem as a failure of its own, so one run lists them all.
    for (const std::string& problem : CheckAll(WT_SOURCE_DIR)) ADD_FAILURE() << problem;
}

}  // namespace
