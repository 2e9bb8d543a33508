/*
 * Runs the frame loop and owns the scenes, systems and queues it works on. Components enter
 * through RegisterBehaviour, get their Start from RunStarts and are then called by
 * ForEachBehaviour in each pass. Destruction asked for during a frame is queued and carried out
 * near its end, before the scene manager's turn. Engines nest: a new one becomes current and its
 * destructor brings back the one before, so they must be destroyed in reverse order.
 */
#include "platform/core/engine.h"

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"

#include <algorithm>
#include <cstdlib>

namespace wt {
namespace {
Engine* current = nullptr;
}

Engine::Engine()
    : scenes_(std::make_unique<SceneManager>(*this)),
      activeScene_(std::make_unique<Scene>("Untitled", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previous_(current) {
    current = this;
}

Engine::~Engine() {
    // Objects go first, while the scheduler and systems still exist and Get still returns this
    // engine, so their teardown code can use them.
    DestroyAll();
    scheduler_.Clear();
    systems_.clear();
    current = previous_;
}

Engine& Engine::Get() {
    if (!current) {
        Log::Error("no engine is running");
        std::abort();
    }
    return *current;
}

Engine* Engine::Current() { return current; }

void PostToMainThread(std::function<void()> work) {
    // Without a running engine the work is dropped.
    if (current) current->mainThread().Post(std::move(work));
}

void Engine::AddSystem(std::shared_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::RegisterBehaviour(Component& c) {
    if (c.TakesFrameCalls()) {
        // Remembering the index lets UnregisterBehaviour find the entry without a search.
        c.updateSlot_ = behaviours_.size();
        behaviours_.push_back(&c);
    }
    // Components that take no frame calls are queued too, as they still get their Start.
    if (!c.started_) pendingStart_.push_back(Ref<Component>(&c));
}

void Engine::UnregisterBehaviour(Component& c) {
    if (c.updateSlot_ < behaviours_.size() && behaviours_[c.updateSlot_] == &c) {
        // Leaves a gap instead of erasing, since a pass may be walking the list and the other
        // slots must stay valid.
        behaviours_[c.updateSlot_] = nullptr;
        ++behaviourGaps_;
    }
    c.updateSlot_ = SIZE_MAX;
}

template <class F>
void Engine::ForEachBehaviour(F&& f) {
    // Components enabled during this pass wait for the next one.
    const size_t count = behaviours_.size();
    // Walks by index because a call may enable components, and the list can reallocate as it
    // grows.
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_) f(*c);
    }
    // Closes the gaps only after the walk and only when there are many: with 100 entries, from the
    // 42nd gap on. Order is kept and each slot is updated to match.
    if (behaviourGaps_ > behaviours_.size() / 4 + 16) {
        size_t out = 0;
        for (Component* c : behaviours_)
            if (c) {
                c->updateSlot_ = out;
                behaviours_[out++] = c;
            }
        behaviours_.resize(out);
        behaviourGaps_ = 0;
    }
}

void Engine::RunStarts() {
    // Start may enable more components; they start in this same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].Get();
        // A component disabled before its Start is passed over. RegisterBehaviour queues it again,
        // as it is still not started.
        if (!c || c->started_ || !c->onEnableCalled_) continue;
        // Set before the call, so a second entry for the same component cannot start it twice.
        c->started_ = true;
        c->Start();
    }
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(),
                                       [](const Ref<Component>& r) {
                                           Component* c = r.Get();
                                           return !c || c->started_ || !c->onEnableCalled_;
                                       }),
                        pendingStart_.end());
}

void Engine::Frame(double unscaledSeconds) {
    const int fixedSteps = clock_.BeginFrame(unscaledSeconds);
    mainThread_.Drain();
    for (auto& s : systems_) s->BeginFrame();

    for (int i = 0; i < fixedSteps; ++i) {
        clock_.BeginFixedStep();
        // Repeated in each step, so a component enabled by one step is started before the next.
        RunStarts();
        ForEachBehaviour([](Component& c) { c.FixedUpdate(); });
        for (auto& s : systems_) s->FixedStep(Clock::kFixedDeltaTime);
    }
    // Must precede Update, so that deltaTime and time read the frame's values again.
    clock_.EndFixedSteps();

    // Needed even after the fixed steps: a short frame may have none, and the last step may have
    // enabled components.
    RunStarts();
    ForEachBehaviour([](Component& c) { c.Update(); });
    scheduler_.RunRoutines();
    scheduler_.RunDelayedCalls();
    ForEachBehaviour([](Component& c) { c.LateUpdate(); });
    for (auto& s : systems_) s->Draw();

    RunDestructions();
    scenes_->EndOfFrame();
}

void Engine::ScheduleDestroy(Object& target, float delay) {
    // Due times are in game time, so delays do not run down while the time scale is 0. A negative
    // delay counts as 0.
    pendingDestroy_.push_back({target.weak_from_this(), clock_.timePrecise() + std::max(0.f, delay)});
}

void Engine::RunDestructions() {
    // The small margin keeps rounding from putting off a destruction by a frame.
    const double now = clock_.timePrecise() + 1e-5;
    // Destruction can schedule more; those wait for the next frame.
    std::vector<PendingDestroy> due;
    // Targets that no longer exist are taken out along with the due ones. The stable form destroys
    // in the order of scheduling.
    auto keep = std::stable_partition(pendingDestroy_.begin(), pendingDestroy_.end(),
                                      [&](const PendingDestroy& p) { return p.due > now && !p.target.expired(); });
    due.assign(keep, pendingDestroy_.end());
    // Done before anything is destroyed, because ScheduleDestroy may add to this list during the
    // loop below.
    pendingDestroy_.erase(keep, pendingDestroy_.end());
    for (auto& p : due) {
        // Holds the object for the length of its destruction. It may already be gone or dead, for
        // example when it was scheduled twice.
        std::shared_ptr<Object> o = p.target.lock();
        if (!o || !o->IsAlive()) continue;
        if (auto* go = dynamic_cast<GameObject*>(o.get()))
            Lifecycle::DestroyNow(*go);
        else if (auto* c = dynamic_cast<Component*>(o.get()))
            Lifecycle::DestroyNow(*c);
    }
}

void Engine::ReplaceActiveScene(std::unique_ptr<Scene> next, std::vector<std::shared_ptr<GameObject>> roots) {
    // A copy, so the walk does not depend on the scene's own list while its objects are destroyed.
    auto old = activeScene_->roots();
    for (auto& r : old) Lifecycle::DestroyNow(*r);
    activeScene_ = std::move(next);
    // All roots join the scene before the first one wakes, so an Awake already finds the later
    // ones there.
    for (auto& r : roots) Lifecycle::AddRoot(*activeScene_, r);
    // Every Awake and OnEnable of the new scene runs here; Start waits for the frame loop.
    for (auto& r : roots)
        if (r->IsAlive()) Lifecycle::Refresh(*r);
}

void Engine::DestroyAll() {
    for (Scene* s : {activeScene_.get(), persistentScene_.get()}) {
        if (!s) continue;
        auto roots = s->roots();
        for (auto& r : roots) Lifecycle::DestroyNow(*r);
    }
    // Cleared last, because the destruction above may still have queued entries.
    pendingDestroy_.clear();
    pendingStart_.clear();
}

}  // namespace wt
