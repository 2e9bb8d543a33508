#pragma once
// Assets are files under the content root, loaded once and shared. A type T
// is an asset when it has
//   static std::shared_ptr<T> Load(const std::filesystem::path& file, const std::string& contentPath);
// which throws FieldError when the file is not usable.
#include "platform/core/field_traits.h"

#include <filesystem>
#include <memory>
#include <string>
#include <typeindex>

namespace wt {

class Assets {
public:
    // Throws FieldError for a missing file or a path outside the content root.
    template <class T>
    static std::shared_ptr<const T> Load(const std::string& contentPath) {
        auto cached = Cached(typeid(T), contentPath);
        if (cached) return std::static_pointer_cast<const T>(cached);
        std::filesystem::path file = Locate(contentPath);
        std::shared_ptr<const T> loaded = T::Load(file, contentPath);
        Store(typeid(T), contentPath, loaded);
        return loaded;
    }
    static void ClearCache();

private:
    static std::shared_ptr<const void> Cached(std::type_index type, const std::string& path);
    static void Store(std::type_index type, const std::string& path, std::shared_ptr<const void> asset);
    static std::filesystem::path Locate(const std::string& contentPath);
};

// A reference to an asset by content path, as components hold them.
template <class T>
struct AssetRef {
    std::string path;
    std::shared_ptr<const T> asset;

    const T* Get() const { return asset.get(); }
    const T* operator->() const { return asset.get(); }
    explicit operator bool() const { return static_cast<bool>(asset); }
    bool operator==(const AssetRef& o) const { return asset == o.asset; }
};

template <class T>
struct FieldTraits<AssetRef<T>> {
    static const char* Name() { return "asset"; }
    static void FromJson(AssetRef<T>& r, const Json& j, FieldLoader&) {
        if (JsonIsNull(j)) {
            r = {};
            return;
        }
        const std::string* path = JsonText(j);
        if (!path) ThrowFieldType("a content path or null", j);
        r.path = *path;
        r.asset = Assets::Load<T>(r.path);
    }
    static void ToJson(const AssetRef<T>& r, Json& out) {
        if (r.asset)
            JsonSetText(out, r.path);
        else
            JsonSetNull(out);
    }
    static void Remap(AssetRef<T>&, const RefRemapper&) {}
};

}  // namespace wt
