#pragma once
// One wheel of a vehicle or trailer as scene data writes it:
//   {"position": [0.8, 0.3, 1.4], "radius": 0.35, "suspensionRestLength": 0.3,
//    "steer": true, "drive": false, "visual": "Truck/WheelFL"}
// Keys left out keep their defaults; an unknown key is a load error.
#include "platform/core/field_traits.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace wt {

class GameObject;

struct VehicleWheel {
    // Where the spring is fixed to the body, local to the object and scaled
    // with it like a collider's centre. The spring hangs down the body's -Y.
    Vector3 position{0.f};
    float radius = 0.4f;                // metres
    float suspensionRestLength = 0.3f;  // metres of spring below `position` when unloaded
    bool steer = false;                 // turned by the steering
    bool drive = false;                 // driven by the engine
    // Optional object moved and spun with the wheel (a child of the body,
    // without colliders of its own, so it does not reshape the body).
    Ref<GameObject> visual;
};

template <>
struct FieldTraits<VehicleWheel> {
    static const char* Name() { return "wheel"; }
    static void FromJson(VehicleWheel& v, const Json& j, FieldLoader& l);
    static void ToJson(const VehicleWheel& v, Json& out);
    static void Remap(VehicleWheel& v, const RefRemapper& map);
};

}  // namespace wt
