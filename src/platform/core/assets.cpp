/*
 * Holds the process-wide asset cache and turns content paths into existing files. Assets::Load
 * calls Cached, Locate and Store in turn; the mutex is held only inside the cache calls, not while
 * a file loads.
 */
#include "platform/core/assets.h"

#include "platform/core/content.h"
#include "platform/core/json_file.h"

#include <map>
#include <mutex>

namespace wt {
namespace {
std::mutex mutex;
// The type in the key is what makes Load's cast back from void valid.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> cache;
}  // namespace

std::shared_ptr<const void> Assets::Cached(std::type_index type, const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = cache.find({type, path});
    return it == cache.end() ? nullptr : it->second;
}

void Assets::Store(std::type_index type, const std::string& path, std::shared_ptr<const void> asset) {
    std::lock_guard lock(mutex);
    cache[{type, path}] = std::move(asset);
}

void Assets::ClearCache() {
    std::lock_guard lock(mutex);
    // Assets still referenced elsewhere live on; the next Load reads the file again.
    cache.clear();
}

std::filesystem::path Assets::Locate(const std::string& contentPath) {
    auto file = Content::Resolve(contentPath);
    if (!file) throw FieldError("asset path " + Quoted(contentPath) + " " + Content::Refusal(contentPath));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) throw FieldError("missing asset \"" + contentPath + "\"");
    return *file;
}

}  // namespace wt
