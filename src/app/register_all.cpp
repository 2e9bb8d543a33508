#include "app/game.h"

#include "platform/audio/register_types.h"
#include "platform/core/register_types.h"
#include "platform/input/register_types.h"
#include "platform/ui/register_types.h"

namespace wt {

void RegisterAllTypes() {
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
}

}  // namespace wt
