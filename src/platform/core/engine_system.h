#pragma once
// A facility that plugs into the frame loop (input, physics, drawing, sound).
// Core knows none of them; each registers itself with the engine.
namespace wt {

class GameObject;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    // Start of frame: sample devices.
    virtual void BeginFrame() {}
    // One fixed step, after every FixedUpdate: step the world, deliver its events.
    virtual void FixedStep(float /*dt*/) {}
    // After LateUpdate.
    virtual void Draw() {}
    // An object is about to be destroyed (its components are still there).
    virtual void ObjectDestroying(GameObject& /*go*/) {}
};

}  // namespace wt
