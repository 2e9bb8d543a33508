/*
 * Keeps the first live manager registered and lets scene data set the input controller it hands
 * out.
 */
#include "level/game_manager_new.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"

namespace wt {

void GameManagerNew::Awake() {
    // The second test keeps the registered manager from destroying itself should it wake again.
    if (!instance_ || instance_ == this) {
        instance_ = this;
        return;
    }
    Log::Info("a GameManagerNew is already registered on {}; destroying {}", instance_->gameObject()->Path(),
              gameObject()->Path());
    Destroy(gameObject());
}

void GameManagerNew::Describe(TypeInfo<GameManagerNew>& t) {
    t.Field("inputController", &GameManagerNew::inputController);
}

}  // namespace wt
