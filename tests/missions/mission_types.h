#pragma once
// Every component type a mission scene can hold, registered once per test.
#include "level/register_types.h"
#include "missions/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/core/register_types.h"
#include "platform/physics/register_types.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"

namespace wt {

inline void RegisterMissionSceneTypes() {
    RegisterCoreTypes();
    RegisterUiTypes();
    RegisterAudioTypes();
    RegisterPhysicsTypes();
    RegisterVehicleTypes();
    RegisterLevelTypes();
    RegisterMissionTypes();
}

}  // namespace wt
