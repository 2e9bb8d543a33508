#pragma once
// The boot screen: starts progress analytics, shows itself for a while, hands
// over to the scene after it and starts the ads consent flow. Its button
// operation loads a named scene behind a progress bar.
#include "platform/core/async_operation.h"
#include "platform/core/component.h"
#include "platform/ui/slider.h"

#include <string>

namespace wt {

class Loading : public Component {
public:
    static constexpr float kBootSeconds = 2.f;

    void LoadLevelbtn(std::string levelToLoad);
    // Keeps the bar at the operation's progress, full at 0.9, until it is done.
    Routine ShowProgress(AsyncOperationPtr operation);

    static void Describe(TypeInfo<Loading>& t);

protected:
    void Start() override;

private:
    Routine Boot();
    Routine LoadAsynchronously(std::string sceneName);

    Ref<GameObject> LoadingScreen;
    Ref<GameObject> Gameplay;
    Ref<Slider> loadingSlider;
};

}  // namespace wt
