#pragma once
// Loads the scene after the boot screen behind a progress bar that climbs at
// most one unit per second, and lets the new scene in only once the bar is
// nearly full.
#include "platform/core/component.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/slider.h"

#include <memory>

namespace wt {

class Sceneload : public Component {
public:
    Ref<GameObject> LoaderUI;
    Ref<Slider> progressSlider;

    // Always the scene at index 1; the argument is what the buttons pass.
    void LoadScene(int index);
    // Moves the bar towards the operation's progress each frame and allows
    // activation once the bar has reached 0.9; ends when the load is done.
    Routine FollowLoad(std::shared_ptr<SceneLoadOperation> operation);

    static void Describe(TypeInfo<Sceneload>& t);

private:
    Routine LoadAsynchronously();
};

}  // namespace wt
