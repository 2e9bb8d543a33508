/*
 * Drives objects and components through their states: entering the world, awake, enabled, disabled
 * and destroyed. Refresh compares what an object's active state should be with what is recorded
 * and passes a change down the tree through Activate or Deactivate. Callbacks may re-enter these
 * functions, so state flags are set before a callback runs and checked again after it. Being in
 * the world is tracked apart from being active: a component of an inactive object still gets
 * OnEnterWorld once its object has a scene.
 */
#include "platform/core/lifecycle.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

#include <algorithm>

namespace wt {
namespace {

// A root has no parent to hold it back and counts as having an active one.
bool ParentActive(const GameObject& go) {
    const Transform* p = go.transform()->parent();
    return p ? p->gameObject()->activeInHierarchy() : true;
}

// Copies the shared pointers, so callbacks can add or remove components while the loop runs and a
// removed one stays valid until it ends.
std::vector<std::shared_ptr<Component>> Snapshot(const GameObject& go) { return go.components(); }

std::vector<GameObject*> Children(const GameObject& go) {
    std::vector<GameObject*> out;
    const Transform* t = go.transform();
    for (size_t i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
    return out;
}

}  // namespace

void Lifecycle::Refresh(GameObject& go) {
    const bool now = go.alive_ && !go.destroyPending_ && go.activeSelf_ && go.scene_ && ParentActive(go);
    // Switching on a child of an inactive parent stops here: only activeSelf_ has changed. The
    // parent's own activation refreshes the child later.
    if (now == go.activeInHierarchy_) return;
    if (now)
        Activate(go);
    else
        Deactivate(go);
}

void Lifecycle::Activate(GameObject& go) {
    go.activeInHierarchy_ = true;
    for (auto& c : Snapshot(go)) {
        // Anything above may have switched this object off again or destroyed it.
        if (!go.activeInHierarchy_ || !c->alive_) break;
        // Awake runs once in a component's life; later activations call just OnEnable.
        if (!c->awoken_) {
            c->awoken_ = true;
            c->Awake();
        }
        // Awake may have disabled the component, or already enabled it through SetEnabled, so the
        // flags are read afresh.
        if (go.activeInHierarchy_ && c->alive_ && c->enabled_ && !c->onEnableCalled_) Enable(*c);
    }
    // Refresh rather than Activate, so a child switched off by itself stays off.
    for (GameObject* child : Children(go))
        if (go.activeInHierarchy_) Refresh(*child);
}

void Lifecycle::Deactivate(GameObject& go) {
    // Cleared before the children are refreshed, because they read it through ParentActive.
    // enabled_ is left alone, so reactivation enables the same components.
    go.activeInHierarchy_ = false;
    Engine& engine = Engine::Get();
    for (auto& c : Snapshot(go)) {
        if (c->onEnableCalled_) Disable(*c);
        engine.scheduler().StopAll(*c);
    }
    for (GameObject* child : Children(go)) Refresh(*child);
}

void Lifecycle::Enable(Component& c) {
    // Set first so that an OnEnable that disables its own component gets a matching OnDisable.
    c.onEnableCalled_ = true;
    Engine::Get().RegisterBehaviour(c);
    c.OnEnable();
}

void Lifecycle::Disable(Component& c) {
    c.onEnableCalled_ = false;
    Engine::Get().UnregisterBehaviour(c);
    c.OnDisable();
}

void Lifecycle::EnterWorld(Component& c) {
    // Makes repeated calls harmless: SetScene runs over the whole subtree each time an object is
    // attached.
    if (c.inWorld_ || !c.alive_) return;
    c.inWorld_ = true;
    c.OnEnterWorld();
}

void Lifecycle::LeaveWorld(Component& c) {
    if (!c.inWorld_) return;
    c.inWorld_ = false;
    c.OnLeaveWorld();
}

void Lifecycle::AttachComponent(GameObject& go, std::shared_ptr<Component> c) {
    c->owner_ = &go;
    Component& ref = *c;
    go.components_.push_back(std::move(c));
    if (go.scene_) EnterWorld(ref);
    // On an inactive object Awake and OnEnable wait for Activate.
    if (!go.activeInHierarchy_) return;
    ref.awoken_ = true;
    ref.Awake();
    if (go.activeInHierarchy_ && ref.alive_ && ref.enabled_ && !ref.onEnableCalled_) Enable(ref);
}

void Lifecycle::SetEnabled(Component& c, bool enabled) {
    if (c.enabled_ == enabled) return;
    // Recorded even while the object is inactive; Activate reads it later.
    c.enabled_ = enabled;
    GameObject* go = c.owner_;
    if (!go || !go->activeInHierarchy_ || !c.alive_) return;
    if (enabled && !c.onEnableCalled_)
        Enable(c);
    else if (!enabled && c.onEnableCalled_)
        Disable(c);
}

std::shared_ptr<GameObject> Lifecycle::Detach(GameObject& go) {
    // Taken before the lists are edited, since the entry removed may be the last owner. The caller
    // must hold the result for as long as it uses the object.
    std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(go.shared_from_this());
    auto take = [&](std::vector<std::shared_ptr<GameObject>>& list) {
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    };
    if (Transform* p = go.transform_->parent_)
        take(p->children_);
    else if (go.scene_)
        take(go.scene_->roots_);
    go.transform_->parent_ = nullptr;
    return self;
}

void Lifecycle::AddRoot(Scene& scene, std::shared_ptr<GameObject> go) {
    GameObject& ref = *go;
    scene.roots_.push_back(std::move(go));
    // Sets the scene and enters the world, but does not activate; that takes a Refresh.
    SetScene(ref, &scene);
}

void Lifecycle::AddChild(Transform& parent, std::shared_ptr<GameObject> go) {
    GameObject& ref = *go;
    ref.transform_->parent_ = &parent;
    parent.children_.push_back(std::move(go));
    SetScene(ref, parent.gameObject()->scene_);
}

void Lifecycle::SetScene(GameObject& go, Scene* scene) {
    go.scene_ = scene;
    // A null scene clears the pointers without calling OnLeaveWorld, which is left to destruction.
    if (scene)
        for (auto& c : Snapshot(go)) EnterWorld(*c);
    for (GameObject* child : Children(go)) SetScene(*child, scene);
}

void Lifecycle::DestroyNow(GameObject& go) {
    if (!go.alive_ || go.destroyPending_) return;
    Engine& engine = Engine::Get();
    for (auto& s : engine.systems()) s->ObjectDestroying(go);
    // Switch the whole tree off first (OnDisable everywhere), then OnDestroy.
    go.destroyPending_ = true;
    if (go.activeInHierarchy_) Deactivate(go);
    MarkDestroyed(go);
    // Detached last, so OnDestroy still finds the parent in place; `keep` holds the object alive
    // for the line below.
    std::shared_ptr<GameObject> keep = Detach(go);
    go.scene_ = nullptr;
}

void Lifecycle::MarkDestroyed(GameObject& go) {
    go.destroyPending_ = true;
    // Children go first, so their OnDestroy runs before that of their parent's components.
    for (GameObject* child : Children(go)) MarkDestroyed(*child);
    Engine& engine = Engine::Get();
    for (auto& c : Snapshot(go)) {
        c->destroyPending_ = true;
        if (c->onEnableCalled_) Disable(*c);
        // A component that never woke gets no OnDestroy, though it still leaves the world.
        if (c->awoken_) c->OnDestroy();
        LeaveWorld(*c);
        engine.scheduler().StopAll(*c);
        engine.scheduler().CancelInvoke(*c, nullptr);
        c->alive_ = false;
    }
    go.alive_ = false;
    go.activeInHierarchy_ = false;
}

void Lifecycle::DestroyNow(Component& c) {
    if (!c.alive_ || c.destroyPending_) return;
    GameObject* go = c.owner_;
    // Refused because the hierarchy code here follows transform_ without a null check.
    if (go && &c == go->transform_) {
        Log::Error("a transform cannot be destroyed on its own; destroy its object ({})", go->name);
        return;
    }
    c.destroyPending_ = true;
    if (c.onEnableCalled_) Disable(c);
    if (c.awoken_) c.OnDestroy();
    LeaveWorld(c);
    Engine& engine = Engine::Get();
    engine.scheduler().StopAll(c);
    engine.scheduler().CancelInvoke(c, nullptr);
    c.alive_ = false;
    if (go) {
        auto& list = go->components_;
        // Last step, as the list may hold the final owner: `c` must not be used after it.
        list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; }), list.end());
    }
}

}  // namespace wt
