#pragma once
// The engine's side of the object model: activation, enabling, attachment
// and destruction, with the lifecycle calls each one causes.
#include <memory>

namespace wt {

class Component;
class GameObject;
class Scene;
class Transform;

class Lifecycle {
public:
    // Recomputes activeInHierarchy for the object and below, calling Awake,
    // OnEnable and OnDisable where it changed.
    static void Refresh(GameObject& go);
    static void AttachComponent(GameObject& go, std::shared_ptr<Component> c);
    static void SetEnabled(Component& c, bool enabled);

    // Takes the object out of its parent or scene, keeping it alive.
    static std::shared_ptr<GameObject> Detach(GameObject& go);
    static void AddRoot(Scene& scene, std::shared_ptr<GameObject> go);
    static void AddChild(Transform& parent, std::shared_ptr<GameObject> go);
    static void SetScene(GameObject& go, Scene* scene);

    static void DestroyNow(GameObject& go);
    static void DestroyNow(Component& c);

private:
    static void Activate(GameObject& go);
    static void Deactivate(GameObject& go);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void MarkDestroyed(GameObject& go);
    static void EnterWorld(Component& c);
    static void LeaveWorld(Component& c);
};

}  // namespace wt
