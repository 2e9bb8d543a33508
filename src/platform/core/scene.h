#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

class GameObject;

// A set of root objects. The engine keeps the active scene and the scene of
// objects kept across loads ("DontDestroyOnLoad").
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // Object at "Root/Child/Leaf", active or not; null when there is none.
    GameObject* Find(std::string_view path) const;
    // Depth first, in scene order; stop early by returning false.
    void ForEach(const std::function<bool(GameObject&)>& visit) const;

private:
    friend class Lifecycle;
    friend class Transform;
    friend class Engine;
    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

// Splits "a/b/c" into names; empty segments are dropped.
std::vector<std::string_view> SplitPath(std::string_view path);

}  // namespace wt
