/*
 * Finds the content folder and turns content paths into file paths below it. The first call to
 * Root searches and stores the result, and later calls reuse it; SetRoot puts a given folder in
 * its place. One mutex guards the stored result and its flag, so threads may ask at the same time.
 */
#include "platform/core/content.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <system_error>

namespace wt {
namespace {

namespace fs = std::filesystem;

std::mutex mutex;
bool located = false;
Content::Found found;

// The error_code form makes a missing or unreadable path count as no folder instead of throwing.
bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The content folder named in the build tree's file, from the executable's folder upwards.
fs::path FromBuildTree(const fs::path& folder) {
    for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
        std::ifstream in(at / Content::kBuildTreeFile);
        std::string line;
        // A file whose first line is empty is passed over and the search goes on one folder up.
        if (in && std::getline(in, line) && !line.empty()) return line;
        // The parent of the root folder is the root itself, so without this the loop would never
        // end.
        if (at == at.root_path()) break;
    }
    return {};
}

}  // namespace

Content::Found Content::Locate(const fs::path& executable, const char* environment) {
    // An empty variable counts as unset. One that names no folder is an error, with no fall back
    // to the other places, so a typing mistake shows up.
    if (environment && *environment) {
        if (IsFolder(environment)) return {environment, {}};
        return {{}, std::string("WORKTRUCK_CONTENT names ") + environment + ", which is not a folder"};
    }
    if (executable.empty())
        return {{},
                "no content folder: the game cannot tell where it was started from; give it with --content DIR "
                "or WORKTRUCK_CONTENT"};
    const fs::path folder = executable.parent_path();
    const fs::path installed = (folder / WT_CONTENT_FROM_BINDIR).lexically_normal();
    if (IsFolder(installed)) return {installed, {}};
    if (const fs::path source = FromBuildTree(folder); !source.empty()) {
        if (IsFolder(source)) return {source, {}};
        return {{}, "no content folder: the build tree names " + source.string() + ", which is not a folder"};
    }
    return {{},
            "no content folder: " + installed.string() +
                " is not there and the game is not in a build tree; give it with --content DIR or "
                "WORKTRUCK_CONTENT"};
}

fs::path Content::Root() {
    std::lock_guard lock(mutex);
    if (!located) {
        std::error_code ec;
        // On failure this gives an empty path, which Locate reports unless the environment
        // variable settles the matter first.
        const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
        found = Locate(executable, std::getenv("WORKTRUCK_CONTENT"));
        // Set after a failed search too, so the problem is kept and the search is not repeated.
        located = true;
    }
    return found.root;
}

std::string Content::Problem() {
    // Makes sure the search has run. It must come before the lock, since Root takes the same
    // mutex, which is not recursive.
    Root();
    std::lock_guard lock(mutex);
    return found.problem;
}

void Content::SetRoot(fs::path r) {
    std::lock_guard lock(mutex);
    // Also clears the problem left by an earlier search. The folder is not checked here.
    found = {std::move(r), {}};
    located = true;
}

std::string Content::Refusal(const std::string& contentPath) {
    if (contentPath.empty()) return "is empty";
    if (contentPath.find('\0') != std::string::npos) return "holds a NUL character";
    fs::path p(contentPath);
    if (p.is_absolute()) return "must be relative to the content folder";
    // Compares whole parts: "a/../b" is refused although it would end up inside, while "a..b" is
    // accepted.
    for (const auto& part : p)
        if (part == "..") return "must stay inside the content folder";
    return {};
}

std::optional<fs::path> Content::Resolve(const std::string& contentPath) {
    if (!Refusal(contentPath).empty()) return std::nullopt;
    return Root() / contentPath;
}

}  // namespace wt
