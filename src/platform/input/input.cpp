/*
 * Answers game code's input questions by forwarding them to the running engine's InputSystem,
 * looked up afresh on every call. The only state kept here is the set of axis names already
 * reported as unknown. Key and pointer answers change only when InputSystem::BeginFrame runs, so
 * they agree within a frame.
 */
#include "platform/input/input.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input_system.h"

#include <optional>
#include <set>
#include <string>

namespace wt {
namespace {

const InputSystem* System() {
    // Null when there is no engine or it has no InputSystem, so callers test the result before
    // using it.
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<InputSystem>() : nullptr;
}

std::optional<size_t> KnownAxis(std::string_view axis) {
    auto index = AxisIndex(axis);
    if (!index) {
        // Game code asks every frame; one line is enough to find the typo.
        static std::set<std::string, std::less<>> reported;
        // The insert succeeds only for a name not yet in the set, so each misspelling is logged
        // once.
        if (reported.insert(std::string(axis)).second)
            Log::Error("unknown input axis \"{}\" (the axes are Horizontal and Vertical); it reads 0", axis);
    }
    return index;
}

}  // namespace

bool Input::GetKey(Key key) {
    const InputSystem* s = System();
    return s && s->key(key).held();
}

bool Input::GetKeyDown(Key key) {
    const InputSystem* s = System();
    return s && s->key(key).wentDown();
}

bool Input::GetKeyUp(Key key) {
    const InputSystem* s = System();
    return s && s->key(key).wentUp();
}

float Input::GetAxis(std::string_view axis) {
    // Looked up before the system, so a misspelt name is logged even when no engine runs.
    auto index = KnownAxis(axis);
    const InputSystem* s = System();
    return index && s ? s->Axis(*index) : 0.f;
}

float Input::GetAxisRaw(std::string_view axis) {
    auto index = KnownAxis(axis);
    const InputSystem* s = System();
    return index && s ? s->AxisRaw(*index) : 0.f;
}

Vector2 Input::mousePosition() {
    const InputSystem* s = System();
    return s ? s->pointerPosition() : Vector2(0.f);
}

bool Input::GetMouseButton(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerButton().held();
}

bool Input::GetMouseButtonDown(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerButton().wentDown();
}

bool Input::GetMouseButtonUp(int button) {
    const InputSystem* s = System();
    return button == 0 && s && s->pointerButton().wentUp();
}

std::vector<TouchPoint> Input::contacts() {
    const InputSystem* s = System();
    if (!s) return {};
    // A copy, because the mouse entry added below belongs to this answer and not to the system's
    // list.
    std::vector<TouchPoint> all = s->touches();
    // A cancelled mouse press leaves without its up edge, as a cancelled finger does.
    if (!s->pointerIsTouch() && !s->pointerCancelled())
        all.push_back({.id = 0, .position = s->pointerPosition(), .state = s->pointerButton()});
    return all;
}

bool Input::touchSeen() {
    const InputSystem* s = System();
    return s && s->touchSeen();
}

}  // namespace wt
