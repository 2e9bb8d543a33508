#pragma once
// What the level and the menus need from components that live in other
// layers (the ads façade, the vehicle material applier). Each registers
// itself when it wakes; a hook whose component is gone reads as absent, so
// callers simply skip the step.
#include "platform/core/component.h"
#include "platform/core/object.h"

#include <string>

namespace wt {

class AdsHooks {
public:
    virtual ~AdsHooks() = default;
    virtual void CustomEvent(const std::string& name) = 0;  // event analytics, once set up
    virtual void Intersitial() = 0;                         // show one if ready, load the next
    virtual void RequestBannerAd() = 0;                     // the top banner
    virtual void StartConsent() = 0;
};

class MaterialHooks {
public:
    virtual ~MaterialHooks() = default;
    // Puts the default textures back unless the player chose new ones.
    virtual void Default() = 0;
};

// A hook held by its component: live only while that component is.
template <class Hooks>
class ServiceSlot {
public:
    void Register(Component& owner, Hooks& hooks) {
        owner_ = Ref<Component>(&owner);
        hooks_ = &hooks;
    }
    Hooks* Get() const { return owner_ ? hooks_ : nullptr; }

private:
    Ref<Component> owner_;
    Hooks* hooks_ = nullptr;
};

struct Services {
    static ServiceSlot<AdsHooks>& Ads();
    static ServiceSlot<MaterialHooks>& Materials();
};

}  // namespace wt
