/*
 * Creates, clones, finds and schedules the destruction of objects, on top of Lifecycle and the
 * engine's two scenes, the active and the persistent one. Cloning takes two passes: the whole tree
 * is copied first, recording which copy belongs to which original, and then references are
 * redirected through that record. The result is posed, attached to a parent or scene, and
 * refreshed last. Searches go through the active scene before the persistent one.
 */
#include "platform/core/object_ops.h"

#include "platform/core/engine.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"

#include <unordered_map>

namespace wt {
namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

// Copies src and everything below it into a tree that belongs to no scene yet. Fills map with
// original-to-copy pairs for objects, transforms and components, and pairs with the components
// whose references Place must still redirect.
std::shared_ptr<GameObject> CloneTree(const GameObject& src, CloneMap& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
    auto dst = std::make_shared<GameObject>(src.name);
    dst->tag = src.tag;
    map[&src] = dst.get();
    const Transform& st = *src.transform();
    Transform& dt = *dst->transform();
    dt.localPosition = st.localPosition;
    dt.localRotation = st.localRotation;
    dt.localScale = st.localScale;
    map[&st] = &dt;
    for (auto& c : src.components()) {
        // The new object already has its own transform, which took over the pose above, so copying
        // this one would add a second.
        if (c.get() == &st || !c->IsAlive()) continue;
        const TypeDesc* d = DescOf(*c);
        // A component that cannot be created is logged and left out; the rest of the object is
        // still cloned.
        if (!d || !d->create) {
            Log::Error("cannot clone component {} of {}: its type is not registered", c->TypeName(), src.name);
            continue;
        }
        std::shared_ptr<Component> copy = d->create();
        for (const FieldInfo* f : d->AllFields()) f->copy(*copy, *c);
        copy->SetEnabled(c->enabled());
        map[c.get()] = copy.get();
        pairs.push_back({c.get(), copy.get()});
        dst->AddComponent(std::move(copy));
    }
    if (!src.activeSelf()) dst->SetActive(false);
    for (size_t i = 0; i < st.childCount(); ++i) {
        auto child = CloneTree(*st.GetChild(i)->gameObject(), map, pairs);
        child->transform()->SetParent(&dt, false);
    }
    return dst;
}

GameObject* Place(const GameObject& original, Transform* parent, const Vector3* position, const Quaternion* rotation,
                  bool keepWorldPose) {
    if (!original.IsAlive()) {
        Log::Error("cannot clone a destroyed object");
        return nullptr;
    }
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::shared_ptr<GameObject> root = CloneTree(original, map, pairs);
    root->name = original.name + "(Clone)";
    // Targets outside the cloned tree are not in the map and come back unchanged, so a clone keeps
    // sharing them with the original. Null also stays null.
    RefRemapper remap = [&](Object* o) -> Object* {
        auto it = map.find(o);
        return it == map.end() ? o : it->second;
    };
    // Has to wait until the whole tree is copied, because a parent's component may refer to a
    // child that is cloned after it.
    for (auto& [from, to] : pairs) {
        const TypeDesc* d = DescOf(*to);
        for (const FieldInfo* f : d->AllFields()) f->remap(*to, remap);
    }
    GameObject* raw = root.get();
    // Posed first, put into the world last, so that Awake sees a finished clone.
    Transform& t = *raw->transform();
    // Turns a world pose into the local one that gives it under parent. With the parent turned 30
    // degrees about Y and 90 wanted, the local turn is 60. Scale is left as copied.
    auto setWorld = [&](const Vector3& pos, const Quaternion& rot) {
        t.localPosition = parent ? parent->InverseTransformPoint(pos) : pos;
        t.localRotation = parent ? glm::normalize(glm::inverse(parent->rotation()) * rot) : rot;
    };
    // A position given without a rotation means no rotation. With neither a position nor
    // keepWorldPose, the copied local pose stands, so under another parent the clone may appear
    // elsewhere than the original.
    if (position)
        setWorld(*position, rotation ? *rotation : IdentityRotation());
    else if (keepWorldPose)
        setWorld(original.transform()->position(), original.transform()->rotation());
    if (parent)
        Lifecycle::AddChild(*parent, root);
    else
        Lifecycle::AddRoot(Engine::Get().activeScene(), root);
    Lifecycle::Refresh(*raw);
    return raw;
}

}  // namespace

GameObject* CreateGameObject(std::string name, Transform* parent) {
    auto go = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = go.get();
    if (parent)
        Lifecycle::AddChild(*parent, go);
    else
        Lifecycle::AddRoot(Engine::Get().activeScene(), go);
    Lifecycle::Refresh(*raw);
    return raw;
}

GameObject* Instantiate(const GameObject& original, Transform* parent, bool keepWorldPose) {
    return Place(original, parent, nullptr, nullptr, keepWorldPose);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Place(original, parent, &position, &rotation, false);
}

// Only schedules the destruction, so the pointer is still usable right after the call. Null and
// already destroyed objects are ignored.
void Destroy(GameObject* go, float delay) {
    if (go && go->IsAlive()) Engine::Get().ScheduleDestroy(*go, delay);
}

void Destroy(Component* component, float delay) {
    if (component && component->IsAlive()) Engine::Get().ScheduleDestroy(*component, delay);
}

void DontDestroyOnLoad(GameObject* go) {
    if (!go || !go->IsAlive()) return;
    Engine& engine = Engine::Get();
    GameObject* root = go->transform()->root()->gameObject();
    if (root != go)
        Log::Warning("DontDestroyOnLoad applies to root objects; keeping {} with its root {}", go->name, root->name);
    // Already kept: moving it again would only take it out of the scene and put it back.
    if (root->scene() == &engine.persistentScene()) return;
    // self holds the root alive while it belongs to neither scene.
    std::shared_ptr<GameObject> self = Lifecycle::Detach(*root);
    Lifecycle::AddRoot(engine.persistentScene(), self);
    Lifecycle::Refresh(*root);
}

void ForEachObject(const std::function<bool(GameObject&)>& visit) {
    Engine& engine = Engine::Get();
    bool go = true;
    // The visitor's last answer is kept in go, so a stop in the active scene also skips the
    // persistent one. An empty active scene leaves it true.
    engine.activeScene().ForEach([&](GameObject& o) { return go = visit(o); });
    if (go) engine.persistentScene().ForEach(visit);
}

GameObject* FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.tag == tag) found = &go;
        return !found;
    });
    return found;
}

std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject([&](GameObject& go) {
        if (go.activeInHierarchy() && go.tag == tag) out.push_back(&go);
        return true;
    });
    return out;
}

// When both scenes have an object at this path, the active scene's one wins.
GameObject* FindByPath(std::string_view path) {
    Engine& engine = Engine::Get();
    if (GameObject* go = engine.activeScene().Find(path)) return go;
    return engine.persistentScene().Find(path);
}

}  // namespace wt
