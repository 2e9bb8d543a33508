/*
 * Runs a scene load as two chained routines. LoadAsynchronously resets the bar, shows the loader
 * and starts the load with activation held back; FollowLoad then steps the bar frame by frame and
 * releases activation.
 */
#include "frontend/sceneload.h"

#include "platform/core/clock.h"
#include "platform/core/reflection.h"

#include <cmath>

namespace wt {
namespace {

float MoveTowards(float current, float target, float maxDelta) {
    // Lands exactly on the target once it is within reach, so the bar neither overshoots nor stops
    // just short of 0.9.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void Sceneload::LoadScene(int /*index*/) { StartRoutine(LoadAsynchronously()); }

Routine Sceneload::LoadAsynchronously() {
    if (Slider* bar = progressSlider.Get()) bar->SetValue(0);
    if (GameObject* ui = LoaderUI.Get()) ui->SetActive(true);
    auto operation = Scenes::LoadAsync(1);
    if (!operation) co_return;  // reported by the engine; the loading screen stays
    operation->allowSceneActivation = false;
    co_await FollowLoad(std::move(operation));
}

Routine Sceneload::FollowLoad(std::shared_ptr<SceneLoadOperation> operation) {
    float shown = 0;
    while (operation && !operation->isDone()) {
        // The frame time is the largest step: at 0.1 s, a bar at 0.5 with progress 0.9 moves to
        // 0.6.
        shown = MoveTowards(shown, operation->progress(), Time::deltaTime());
        Slider* bar = progressSlider.Get();
        if (bar) bar->SetValue(shown);
        if (shown >= 0.9f) {
            if (bar) bar->SetValue(1);
            operation->allowSceneActivation = true;
        }
        co_await NextFrame{};
    }
}

void Sceneload::Describe(TypeInfo<Sceneload>& t) {
    t.Field("LoaderUI", &Sceneload::LoaderUI)
        .Needed()
        .Field("progressSlider", &Sceneload::progressSlider)
        .Needed()
        .Method("LoadScene", &Sceneload::LoadScene);
}

}  // namespace wt
