#pragma once
// Listeners told of a control's new value (sliders, scroll bars).
#include <functional>
#include <vector>

namespace wt {

class ValueChangedEvent {
public:
    void AddListener(std::function<void(float)> listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(float value) const {
        // A copy: a listener may add or remove listeners.
        const auto listeners = listeners_;
        for (const auto& l : listeners) l(value);
    }

private:
    std::vector<std::function<void(float)>> listeners_;
};

}  // namespace wt
