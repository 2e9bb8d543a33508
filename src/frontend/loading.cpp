#include "frontend/loading.h"

#include "platform/core/reflection.h"
#include "platform/core/scene_manager.h"
#include "platform/sdk/progress_analytics.h"
#include "services/ads_manager.h"

#include <algorithm>

namespace wt {

void Loading::Start() {
    ProgressAnalytics::Initialize();
    StartRoutine(Boot());
}

Routine Loading::Boot() {
    co_await Wait(kBootSeconds);
    Scenes::Load(1);
    // The façade survives the switch, so consent can start while the menu comes in.
    if (AdsManager* ads = AdsManager::Instance()) ads->StartConsent();
}

void Loading::LoadLevelbtn(std::string levelToLoad) {
    if (GameObject* g = Gameplay.Get()) g->SetActive(false);
    if (GameObject* s = LoadingScreen.Get()) s->SetActive(true);
    StartRoutine(LoadAsynchronously(std::move(levelToLoad)));
}

Routine Loading::LoadAsynchronously(std::string sceneName) {
    // Null for a scene that is not in the list: the engine has said so, the screen stays.
    auto operation = Scenes::LoadAsync(sceneName);
    if (!operation) co_return;
    co_await ShowProgress(std::move(operation));
}

Routine Loading::ShowProgress(AsyncOperationPtr operation) {
    while (operation && !operation->isDone()) {
        // Loading proper ends at 0.9; the rest is activation.
        if (Slider* bar = loadingSlider.Get()) bar->SetValue(std::clamp(operation->progress() / 0.9f, 0.f, 1.f));
        co_await NextFrame{};
    }
}

void Loading::Describe(TypeInfo<Loading>& t) {
    t.Field("LoadingScreen", &Loading::LoadingScreen)
        .Needed()
        .Field("Gameplay", &Loading::Gameplay)
        .Field("loadingSlider", &Loading::loadingSlider)
        .Needed()
        .Method("LoadLevelbtn", &Loading::LoadLevelbtn);
}

}  // namespace wt
