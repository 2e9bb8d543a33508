/*
 * Ties five component types to fixed strings; changing a string breaks the match with scene data
 * that uses it, even if the class keeps its name.
 */
#include "level/register_sound_and_input.h"

#include "level/game_manager_new.h"
#include "level/globel_values.h"
#include "level/input_controller_new.h"
#include "level/sound_manager.h"
#include "level/vehicle_sound.h"
#include "platform/core/reflection.h"

namespace wt {

void RegisterSoundAndInputTypes() {
    RegisterType<SoundManager>("SoundManager");
    RegisterType<VehicleSound>("VehicleSound");
    RegisterType<InputControllerNew>("InputControllerNew");
    RegisterType<GameManagerNew>("GameManagerNew");
    RegisterType<GlobelValues>("GlobelValues");
}

}  // namespace wt
