#pragma once
// Where the game's data lives, and content paths ("sprites/dash/03.png") within it.
#include <filesystem>
#include <optional>
#include <string>

namespace wt {

class Content {
public:
    // The folder set with SetRoot (--content), else the one found by Locate for this process. Empty when
    // none was found; Problem() says why.
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // Why Root() is empty; empty otherwise.
    static std::string Problem();
    // The file for a content path; empty when Refusal() has a reason.
    static std::optional<std::filesystem::path> Resolve(const std::string& contentPath);
    // Why a content path names no file of the content ("is absolute", "holds a NUL character" ...), or empty.
    // A NUL is refused, not cut at: the system would open the file named by what comes before it.
    static std::string Refusal(const std::string& contentPath);

    struct Found {
        std::filesystem::path root;  // empty: not found
        std::string problem;
    };
    // Finds the content for the executable at `executable` (null `environment`: $WORKTRUCK_CONTENT
    // unset): the folder $WORKTRUCK_CONTENT names; else share/worktruck/content of the installed game,
    // found from the executable's folder; else, for an executable in a build tree, the source tree's
    // content named by the file kBuildTreeFile that the build writes at the top of its tree. No path of
    // the machine that built the game is kept in the executable, so an installed game can be moved.
    static Found Locate(const std::filesystem::path& executable, const char* environment);
    static constexpr const char* kBuildTreeFile = "worktruck-content.txt";
};

}  // namespace wt
