#pragma once
// Hands out the scene's input controller through one registered manager.
#include "level/input_controller_new.h"
#include "platform/core/component.h"

namespace wt {

class GameManagerNew : public Component {
public:
    // The registered manager, or null once its object is gone.
    static GameManagerNew* Instance() { return instance_.Get(); }

    InputControllerNew* GetInputController() const { return inputController.Get(); }

    static void Describe(TypeInfo<GameManagerNew>& t);

protected:
    // Registers when no live manager is registered. A second manager waking
    // while the first lives leaves the first registered and removes its own
    // object at the end of the frame, so only one manager is ever in play.
    void Awake() override;

private:
    Ref<InputControllerNew> inputController;  // set in the scene
    static inline Ref<GameManagerNew> instance_;
};

}  // namespace wt
