#pragma once
// Builds objects from scene files (JSON) without touching the running world,
// so it can run on a worker thread. See content/README.md for the format.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace wt {

class GameObject;

struct SceneBuild {
    std::vector<std::shared_ptr<GameObject>> roots;
    std::vector<std::string> errors;  // each names file, object path and field

    bool ok() const { return errors.empty(); }
    std::string ErrorText() const;
};

class SceneLoader {
public:
    using Progress = std::function<void(float)>;  // 0..1, from the loading thread

    static SceneBuild LoadFile(const std::filesystem::path& file, const Progress& progress = {});
    // `sourceName` stands for the file in messages; prefabs are still read from the content folder.
    static SceneBuild LoadText(const std::string& text, const std::string& sourceName, const Progress& progress = {});
    // A prefab file on its own: one root, its parameters at their defaults.
    static SceneBuild LoadPrefab(const std::filesystem::path& file);

    // How files are named in messages: relative to the content folder when inside it.
    static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace wt
