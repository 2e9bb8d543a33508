/*
 * Turns a prefab file into a shared asset that keeps the built tree alive; a file that does not
 * load throws instead of giving an empty prefab.
 */
#include "platform/core/prefab.h"

#include "platform/core/field_error.h"
#include "platform/core/scene_loader.h"

namespace wt {

std::shared_ptr<Prefab> Prefab::Load(const std::filesystem::path& file, const std::string& contentPath) {
    SceneBuild build = SceneLoader::LoadPrefab(file);
    if (!build.ok()) throw FieldError("prefab \"" + contentPath + "\" does not load: " + build.ErrorText());
    auto prefab = std::make_shared<Prefab>();
    prefab->root_ = build.roots.front();
    return prefab;
}

}  // namespace wt
