#pragma once
// The engine: the frame loop, the scenes, the clock, routines and the
// hand-over queue. One engine runs at a time (tests make their own).
//
// One frame, in this order:
//   1. work handed over from other threads (MainThreadQueue) runs
//   2. systems sample input (EngineSystem::BeginFrame)
//   3. fixed steps, as many as the game clock owes: Start of new components,
//      FixedUpdate on every component, then the systems' FixedStep
//      (physics, trigger and contact events)
//   4. Start of new components, then Update
//   5. routines, then delayed calls (Invoke)
//   6. LateUpdate
//   7. drawing (EngineSystem::Draw)
//   8. end-of-frame destruction (Destroy, including delays that came due)
//   9. a pending scene switch, or the activation of a finished asynchronous load
//      (headless runs wait here for loads still being built, to repeat exactly)
#include "platform/core/clock.h"
#include "platform/core/engine_system.h"
#include "platform/core/main_thread.h"
#include "platform/core/scheduler.h"

#include <memory>
#include <vector>

namespace wt {

class Component;
class GameObject;
class Object;
class Scene;
class SceneManager;

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static Engine* Current();

    void Frame(double unscaledSeconds);

    Clock& clock() { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    MainThreadQueue& mainThread() { return mainThread_; }
    SceneManager& scenes() { return *scenes_; }

    // The scene new objects go into, and the one that survives loads.
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }

    void AddSystem(std::shared_ptr<EngineSystem> system);
    template <class T>
    T* GetSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::shared_ptr<EngineSystem>>& systems() const { return systems_; }

    // Marks an object or component for destruction at the end of the frame in
    // which `delay` seconds of game time have passed.
    void ScheduleDestroy(Object& target, float delay);
    // Destroys every object of the active scene now, makes `next` active and
    // wakes `roots` in it, in order.
    void ReplaceActiveScene(std::unique_ptr<Scene> next, std::vector<std::shared_ptr<GameObject>> roots = {});
    // Destroys everything, the kept objects too (used at exit and by tests).
    void DestroyAll();

private:
    friend class Lifecycle;
    void RegisterBehaviour(Component& c);
    void UnregisterBehaviour(Component& c);
    void RunStarts();
    template <class F>
    void ForEachBehaviour(F&& f);
    void RunDestructions();

    struct PendingDestroy {
        std::weak_ptr<Object> target;
        double due;
    };

    Clock clock_;
    Scheduler scheduler_{clock_};
    MainThreadQueue mainThread_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<std::shared_ptr<EngineSystem>> systems_;
    std::vector<Component*> behaviours_;  // enabled components, in enable order; null = gap
    size_t behaviourGaps_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<PendingDestroy> pendingDestroy_;
    Engine* previous_ = nullptr;
};

}  // namespace wt
