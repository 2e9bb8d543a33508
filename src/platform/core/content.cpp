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

std::string Content::Refusal(const std::string& contentPath) {
    if (contentPath.empty()) return "is empty";
    if (contentPath.find('\0') != std::string::npos) return "holds a NUL character";
    std::filesystem::path p(contentPath);
    if (p.is_absolute()) return "must be relative to the content folder";
    for (const auto& part : p)
        if (part == "..") return "must stay inside the content folder";
    return {};
}

std::optional<std::filesystem::path> Content::Resolve(const std::string& contentPath) {
    if (!Refusal(contentPath).empty()) return std::nullopt;
    return Root() / contentPath;
}

}  // namespace wt
