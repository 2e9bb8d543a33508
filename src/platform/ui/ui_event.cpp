/*
 * Runs a UIEvent: scene bindings first, then code listeners. Each binding finds its method by name
 * through the type registry at the time of the call, and one whose type or method is not found is
 * passed over.
 */
#include "platform/ui/ui_event.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"

namespace wt {

void UIEvent::AddListener(std::function<void()> listener) {
    if (listener) listeners_.push_back(std::move(listener));
}

void UIEvent::RemoveAllListeners() { listeners_.clear(); }

void UIEvent::Invoke() {
    // Copies: a call may add listeners, rebind, or destroy the event's owner.
    const std::vector<UIEventBinding> calls = bindings;
    const std::vector<std::function<void()>> listeners = listeners_;
    for (const UIEventBinding& b : calls) {
        Component* target = b.target.Get();
        if (!target) continue;
        if (b.component == UIEventBinding::kObject) {
            // std::get throws if arg holds no bool. ReadBinding refuses such bindings, and those
            // built in code must keep to the same rule.
            target->gameObject()->SetActive(std::get<bool>(b.arg));
            continue;
        }
        const TypeDesc* type = TypeRegistry::Get().Find(b.component);
        const MethodInfo* method = type ? type->FindMethod(b.method) : nullptr;
        if (method) method->call(*target, b.arg);
    }
    for (const auto& listener : listeners) listener();
}

}  // namespace wt
