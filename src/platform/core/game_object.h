/*
 * Declares the scene tree's node: a name, a tag, activation flags and the list of components that
 * give it behaviour. Parent and child links live in the transform, so walking the tree goes
 * through it. Callers change an object through the public methods, while the friend classes write
 * the private state directly and keep the flags consistent with the tree.
 */
#pragma once
#include "platform/core/component.h"
#include "platform/core/object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

class Scene;
class Transform;

class GameObject : public Object {
public:
    explicit GameObject(std::string name = "GameObject");
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";

    bool activeSelf() const { return activeSelf_; }
    // Depends on the object's own switch, its ancestors and being in a scene; Lifecycle::Refresh
    // stores the result.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Transform* transform() const { return transform_; }
    // The scene it lives in; null for templates held outside any scene.
    Scene* scene() const { return scene_; }
    // "Canvas/HUD/Pause" from its scene root.
    std::string Path() const;

    template <class T>
    T* GetComponent() const {
        // The cast accepts derived types, and the first match in list order wins.
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyPending_) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    Component* AddComponent(std::shared_ptr<Component> component);
    Component* GetComponentByTypeName(std::string_view typeName) const;
    // This is the live list: copy it before running callbacks that may attach or destroy
    // components.
    const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

    // Calls the named reflected method on every component that has it.
    // Logs an error when none has. Returns how many were called.
    int SendMessage(const std::string& method, const MethodArg& arg = {});

private:
    friend class Transform;
    friend class Lifecycle;
    friend class Scene;
    friend class Engine;
    void RegisterTypeOf(const Component& c);
    // Survives a parent being switched off, so the object comes back as it was.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyPending_ = false;
    Scene* scene_ = nullptr;
    // Borrowed from components_, which keeps it alive.
    Transform* transform_ = nullptr;
    std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace wt

#include "platform/core/game_object_inl.h"
