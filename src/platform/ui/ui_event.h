#pragma once
// What a button does when clicked: calls bound in scene data (a reflected
// method of a component, with its argument), then listeners added in code.
#include "platform/core/component.h"
#include "platform/core/field_traits.h"
#include "platform/core/object.h"

#include <functional>
#include <string>
#include <vector>

namespace wt {

// In scene data: {"target": "Canvas/GameManager", "component": "GameDesign",
// "method": "GuiControl", "arg": "next"}; "arg" is optional. Panels are
// switched with {"target": "Canvas/Panel", "component": "GameObject",
// "method": "SetActive", "arg": false}.
struct UIEventBinding {
    static constexpr const char* kObject = "GameObject";
    Ref<Component> target;  // for "GameObject" bindings, the object's transform
    std::string component;  // registered type name, as written
    std::string method;
    MethodArg arg;
};

class UIEvent {
public:
    UIEvent() = default;
    // A copy (a clone's event) takes the bindings only: listeners added in
    // code belong to the code that added them, for this event.
    UIEvent(const UIEvent& other) : bindings(other.bindings) {}
    UIEvent& operator=(const UIEvent& other) {
        bindings = other.bindings;
        return *this;
    }
    UIEvent(UIEvent&&) = default;
    UIEvent& operator=(UIEvent&&) = default;

    std::vector<UIEventBinding> bindings;

    void AddListener(std::function<void()> listener);
    // Removes the listeners added in code; the bindings from scene data stay.
    void RemoveAllListeners();
    size_t listenerCount() const { return listeners_.size(); }

    // Bindings in order, then listeners in order. A binding whose target is
    // gone is skipped.
    void Invoke();

private:
    std::vector<std::function<void()>> listeners_;
};

// Bindings are checked when the scene loads: the target must exist and carry
// the component, which must have the method, taking the argument given.
template <>
struct FieldTraits<UIEvent> {
    static const char* Name() { return "event"; }
    static void FromJson(UIEvent& e, const Json& j, FieldLoader& l);
    static void ToJson(const UIEvent& e, Json& out);
    static void Remap(UIEvent& e, const RefRemapper& map);
    static void Targets(const UIEvent& e, std::vector<Object*>& out);
};

}  // namespace wt
