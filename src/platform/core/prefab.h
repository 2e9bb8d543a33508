#pragma once
// A prefab file loaded as an asset: a template tree outside every scene,
// cloned with Instantiate(*prefab->root()).
#include "platform/core/game_object.h"

#include <filesystem>
#include <memory>
#include <string>

namespace wt {

class Prefab {
public:
    GameObject* root() const { return root_.get(); }
    static std::shared_ptr<Prefab> Load(const std::filesystem::path& file, const std::string& contentPath);

private:
    std::shared_ptr<GameObject> root_;
};

}  // namespace wt
