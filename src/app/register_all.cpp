/*
 * Gathers the registration calls of the platform's modules and then of the game's own into one
 * function. Game's constructor runs it before it adds a system, and so before Start can load a
 * scene.
 */
#include "app/game.h"

#include "frontend/register_types.h"
#include "garage/register_types.h"
#include "level/register_types.h"
#include "missions/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/core/register_types.h"
#include "platform/input/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/render/register_types.h"
#include "platform/tween/register_types.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"
#include "rewards/register_types.h"
#include "services/register_types.h"
#include "world/register_types.h"

namespace wt {

void RegisterAllTypes() {
    // A module with component types of its own needs its call in this list to be registered along
    // with the rest.
    RegisterCoreTypes();
    RegisterInputTypes();
    RegisterUiTypes();
    RegisterRenderTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterVehicleTypes();
    RegisterTweenTypes();
    RegisterLevelTypes();
    RegisterFrontendTypes();
    RegisterMissionTypes();
    RegisterGarageTypes();
    RegisterRewardsTypes();
    RegisterServicesTypes();
    RegisterWorldTypes();
}

}  // namespace wt
