/*
 * Creates components by static type and searches a subtree by type. Both child searches share one
 * depth-first walk, parent before children, and differ in what their callback returns.
 */
#pragma once
// Template members of GameObject that need the transform and the registry.
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

namespace wt {

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    static_assert(!std::is_same_v<T, Transform>, "every object already has a transform");
    // Comes before attaching, which may run Awake at once.
    TypeRegistry::Get().Ensure<T>();
    auto c = std::make_shared<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    AddComponent(std::move(c));
    return raw;
}

namespace detail {
template <class T, class F>
void VisitHierarchy(const GameObject& go, bool includeInactive, F&& f) {
    // Nothing below an inactive object is active, so the whole branch is skipped.
    if (!includeInactive && !go.activeInHierarchy()) return;
    // False prunes this object's children; its siblings are still visited.
    if (!f(go)) return;
    const Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) VisitHierarchy<T>(*t->GetChild(i)->gameObject(), includeInactive, f);
}
}  // namespace detail

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    detail::VisitHierarchy<T>(*this, includeInactive, [&](const GameObject& g) {
        // Without the test, a sibling visited after the match would overwrite it, possibly with
        // null.
        if (!found) found = g.GetComponent<T>();
        return !found;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    detail::VisitHierarchy<T>(*this, includeInactive, [&](const GameObject& g) {
        for (T* c : g.GetComponents<T>()) out.push_back(c);
        return true;
    });
    return out;
}

}  // namespace wt
