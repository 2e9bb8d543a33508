/*
 * Keeps the content root behind a mutex and turns relative content paths into files under it.
 * Unless SetRoot came first, the root is settled on first use, from the environment or else the
 * built-in default.
 */
#include "platform/core/content.h"

#include <cstdlib>
#include <mutex>

namespace wt {
namespace {
std::mutex mutex;
std::filesystem::path root;
}  // namespace

std::filesystem::path Content::Root() {
    std::lock_guard lock(mutex);
    if (root.empty()) {
        const char* env = std::getenv("WORKTRUCK_CONTENT");
        root = env && *env ? env : WT_DEFAULT_CONTENT_DIR;
    }
    return root;
}

void Content::SetRoot(std::filesystem::path r) {
    std::lock_guard lock(mutex);
    root = std::move(r);
}

std::optional<std::filesystem::path> Content::Resolve(const std::string& contentPath) {
    std::filesystem::path p(contentPath);
    if (contentPath.empty() || p.is_absolute()) return std::nullopt;
    // Whole parts are compared: "a..b/c.png" passes, "a/../c.png" does not.
    for (const auto& part : p)
        if (part == "..") return std::nullopt;
    return Root() / p;
}

}  // namespace wt
