/*
 * Builds an object around its own transform and answers what is asked of it by name: its path, a
 * component by type name, a message. Switching on or off and attaching components go to Lifecycle,
 * which may run component callbacks before the call returns. Type and method names are resolved
 * through the reflection descriptors.
 */
#include "platform/core/game_object.h"

#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

namespace wt {

GameObject::GameObject(std::string n) : name(std::move(n)) {
    auto t = std::make_shared<Transform>();
    // components_ owns the transform and transform_ borrows it. Lifecycle is bypassed, so Awake
    // waits for the first activation.
    t->owner_ = this;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() {
    // Children go first so that their transforms never point at a freed parent.
    if (transform_) {
        for (auto& child : transform_->children_) child->transform_->parent_ = nullptr;
        transform_->children_.clear();
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Lifecycle::Refresh(*this);
}

std::string GameObject::Path() const {
    std::string path = name;
    // Prepends each ancestor in turn: "Pause", "HUD/Pause", "Canvas/HUD/Pause".
    for (const Transform* p = transform_->parent(); p; p = p->parent()) path = p->gameObject()->name + "/" + path;
    return path;
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
    if (!component) return nullptr;
    if (dynamic_cast<Transform*>(component.get())) {
        Log::Error("{} already has a transform", name);
        return nullptr;
    }
    Component* raw = component.get();
    Lifecycle::AttachComponent(*this, std::move(component));
    return raw;
}

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    const TypeDesc* wanted = TypeRegistry::Get().Find(typeName);
    if (!wanted) return nullptr;
    for (auto& c : components_) {
        if (c->destroyPending_) continue;
        // Climbing the base chain lets a base type's name find a derived component.
        for (const TypeDesc* d = DescOf(*c); d; d = d->base)
            if (d == wanted) return c.get();
    }
    return nullptr;
}

int GameObject::SendMessage(const std::string& method, const MethodArg& arg) {
    int called = 0;
    const ArgKind kind = ArgKindOf(arg);
    // The copy shares ownership, so a called method may add or destroy components during the loop;
    // added ones are not called.
    auto snapshot = components_;
    for (auto& c : snapshot) {
        if (!c->IsAlive()) continue;
        const TypeDesc* d = DescOf(*c);
        const MethodInfo* m = d ? d->FindMethod(method) : nullptr;
        if (!m || m->arg != kind) continue;
        m->call(*c, arg);
        ++called;
    }
    if (called == 0) Log::Error("SendMessage {} has no receiver on {}", method, name);
    return called;
}

}  // namespace wt
