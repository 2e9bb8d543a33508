#pragma once
// SDK callbacks come on the SDK's own thread. HandOver wraps a handler so
// that it runs on the main loop, through the engine's hand-over queue, and
// only while its component is still alive; nothing of the game is touched
// on the SDK's thread.
#include "platform/core/engine.h"
#include "platform/core/main_thread.h"
#include "platform/core/object.h"

#include <functional>
#include <tuple>
#include <utility>

namespace wt {

template <class C, class... Args, class F>
std::function<void(Args...)> HandOver(C& component, F handler) {
    Ref<C> ref(&component);
    MainThreadQueue* queue = &Engine::Get().mainThread();
    return [ref, queue, handler = std::move(handler)](Args... args) {
        queue->Post([ref, handler, saved = std::make_tuple(std::decay_t<Args>(args)...)]() {
            if (C* c = ref.Get()) std::apply([&](const auto&... a) { handler(*c, a...); }, saved);
        });
    };
}

}  // namespace wt
