#pragma once
// Creating, cloning, finding and destroying objects from game code.
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

#include <string_view>

namespace wt {

class Scene;

// A new empty object at the root of the active scene, or under `parent`.
GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);

// Clones `original` with its children and components (reflected fields are
// copied; references into the original point into the clone). The clone's
// Awake and OnEnable run before this returns when it lands active.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool keepWorldPose = false);
GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
template <class T>
T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* clone = Instantiate(*component.gameObject(), parent);
    if (!clone) return nullptr;
    // The same place in the component list holds the clone of this component.
    const auto& src = component.gameObject()->components();
    for (size_t i = 0; i < src.size() && i < clone->components().size(); ++i)
        if (src[i].get() == &component) return dynamic_cast<T*>(clone->components()[i].get());
    return clone->GetComponent<T>();
}

// Switches an object that scene data refers to; an empty reference is skipped.
inline void SetActiveIfSet(const Ref<GameObject>& go, bool active) {
    if (GameObject* g = go.Get()) g->SetActive(active);
}

// Destroyed at the end of the frame once `delay` seconds of game time have passed.
void Destroy(GameObject* go, float delay = 0.f);
void Destroy(Component* component, float delay = 0.f);
void DontDestroyOnLoad(GameObject* go);

// First active object with that tag, in scene order (kept objects last).
GameObject* FindWithTag(std::string_view tag);
std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
// Object at a path from a scene root, active or not.
GameObject* FindByPath(std::string_view path);
// Calls visit on every object of the active scene and then the kept ones; stop by returning false.
void ForEachObject(const std::function<bool(GameObject&)>& visit);

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    ForEachObject([&](GameObject& go) {
        if (!includeInactive && !go.activeInHierarchy()) return true;
        found = go.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    ForEachObject([&](GameObject& go) {
        if (includeInactive || go.activeInHierarchy())
            for (T* c : go.GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace wt
