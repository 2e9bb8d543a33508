/*
 * Keeps one owner and its hooks in a single slot, where a new registration replaces the previous
 * one.
 */
#include "level/material_hooks.h"

#include "platform/core/object.h"

namespace wt {

namespace {

struct Slot {
    Ref<Component> owner;
    MaterialHooks* hooks = nullptr;
};

Slot& Held() {
    static Slot slot;
    return slot;
}

}  // namespace

void MaterialHooks::Register(Component& owner, MaterialHooks& hooks) {
    Held().owner = Ref<Component>(&owner);
    Held().hooks = &hooks;
}

// The owner is tested first because the raw hooks pointer cannot tell that its component is gone.
MaterialHooks* MaterialHooks::Registered() { return Held().owner ? Held().hooks : nullptr; }

}  // namespace wt
