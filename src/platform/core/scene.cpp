/*
 * Finds and walks objects in a scene's tree. Paths are split into names and followed from the
 * roots down, one level for each name. Walks visit an object before its children and end when the
 * visitor returns false.
 */
#include "platform/core/scene.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace wt {

Scene::~Scene() = default;

std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        // Leading, trailing and doubled slashes give empty segments, so "/a//b" yields "a" and
        // "b".
        if (end > start) parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

GameObject* Scene::Find(std::string_view path) const {
    auto parts = SplitPath(path);
    if (parts.empty()) return nullptr;
    for (auto& root : roots_) {
        if (root->name != parts[0]) continue;
        const Transform* t = root->transform();
        for (size_t i = 1; i < parts.size() && t; ++i) {
            const Transform* next = nullptr;
            for (size_t c = 0; c < t->childCount(); ++c)
                if (t->GetChild(c)->gameObject()->name == parts[i]) {
                    next = t->GetChild(c);
                    break;
                }
            t = next;
        }
        // When the path breaks off under this root, the next root of the same name is tried. Among
        // children only the first match is followed.
        if (t) return t->gameObject();
    }
    return nullptr;
}

namespace {
bool Visit(GameObject& go, const std::function<bool(GameObject&)>& visit) {
    if (!visit(go)) return false;
    Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i)
        if (!Visit(*t->GetChild(i)->gameObject(), visit)) return false;
    return true;
}
}  // namespace

void Scene::ForEach(const std::function<bool(GameObject&)>& visit) const {
    // Walking a copy lets the visitor change the list of roots and keeps the roots alive
    // meanwhile.
    auto roots = roots_;
    for (auto& r : roots)
        if (!Visit(*r, visit)) return;
}

}  // namespace wt
