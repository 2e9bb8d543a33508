#pragma once
// Base of every component. The engine calls the lifecycle hooks; game code
// overrides the ones it needs. See engine.h for when each one runs.
#include "platform/core/object.h"
#include "platform/core/routine.h"

#include <string>
#include <variant>

namespace wt {

class GameObject;
class Transform;
class Collider;
struct Collision;
template <class T>
class TypeInfo;  // reflection.h; every component may declare `static void Describe(TypeInfo<Self>&)`

using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;

class Component : public Object {
public:
    GameObject* gameObject() const { return owner_; }
    Transform* transform() const;
    // The registered type name ("GameDesign"), or the C++ name when unregistered.
    const std::string& TypeName() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls the reflected no-argument method `method` after `delay` seconds of game time.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking(const std::string& method) const;

    // Calls a reflected method on this component by name; false (with an error
    // logged) when the type has no such method taking that argument.
    bool CallMethod(const std::string& method, const MethodArg& arg = {});

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    // False for parts that never act per frame (colliders, renderers): the frame loop then leaves
    // them out of its Update, LateUpdate and FixedUpdate passes, so a town of them costs nothing there.
    virtual bool TakesFrameCalls() const { return true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // On the main thread, when the object joins a running scene (scene activation,
    // Instantiate, a component added to a live object) and when it is destroyed.
    // Scenes are built on a loader thread, so per-type lists of live instances
    // register here, never in a constructor.
    virtual void OnEnterWorld() {}
    virtual void OnLeaveWorld() {}
    bool inWorld() const { return inWorld_; }

    // Physics events; reach disabled components too.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // between OnEnable and OnDisable
    bool destroyPending_ = false;
    bool inWorld_ = false;
    size_t updateSlot_ = SIZE_MAX;
};

}  // namespace wt
