/*
 * Reads a wheel from a JSON object, writes it back and remaps the one object reference it holds.
 * Each member goes through its own field traits, and reading changes the target only after every
 * key and range has passed.
 */
#include "platform/vehicle/vehicle_wheel.h"

#include "platform/core/game_object.h"

#include <nlohmann/json.hpp>

#include <string>

namespace wt {
namespace {

// Puts the key in front of a member's error, so the message tells which part of the wheel failed;
// other exceptions pass through unchanged.
template <class T>
void ReadKey(T& target, const std::string& key, const Json& value, FieldLoader& l) {
    try {
        FieldTraits<T>::FromJson(target, value, l);
    } catch (const FieldError& e) {
        throw FieldError(key + ": " + e.what());
    }
}

}  // namespace

void FieldTraits<VehicleWheel>::FromJson(VehicleWheel& v, const Json& j, FieldLoader& l) {
    if (!j.is_object())
        ThrowFieldType(
            "an object {\"position\", \"radius\", \"suspensionRestLength\", \"steer\", \"drive\", \"visual\"}", j);
    // Filled as a copy: keys left out keep the values v came with, and a throw halfway leaves v as
    // it was.
    VehicleWheel out = v;
    for (auto& [key, value] : j.items()) {
        if (key == "position")
            ReadKey(out.position, key, value, l);
        else if (key == "radius")
            ReadKey(out.radius, key, value, l);
        else if (key == "suspensionRestLength")
            ReadKey(out.suspensionRestLength, key, value, l);
        else if (key == "steer")
            ReadKey(out.steer, key, value, l);
        else if (key == "drive")
            ReadKey(out.drive, key, value, l);
        else if (key == "visual")
            ReadKey(out.visual, key, value, l);
        else
            throw FieldError("unknown key \"" + key +
                             "\" (expected position, radius, suspensionRestLength, steer, drive, visual)");
    }
    // Written as negated tests so that NaN fails too. A rest length of 0 is accepted, a radius of
    // 0 is not.
    if (!(out.radius > 0)) throw FieldError("radius must be above 0");
    if (!(out.suspensionRestLength >= 0)) throw FieldError("suspensionRestLength must not be negative");
    v = std::move(out);
}

void FieldTraits<VehicleWheel>::ToJson(const VehicleWheel& v, Json& out) {
    // This assignment replaces whatever out held, so it has to come before position and visual are
    // added.
    out = Json{
        {"radius", v.radius}, {"suspensionRestLength", v.suspensionRestLength}, {"steer", v.steer}, {"drive", v.drive}};
    FieldTraits<Vector3>::ToJson(v.position, out["position"]);
    FieldTraits<Ref<GameObject>>::ToJson(v.visual, out["visual"]);
}

void FieldTraits<VehicleWheel>::Remap(VehicleWheel& v, const RefRemapper& map) {
    FieldTraits<Ref<GameObject>>::Remap(v.visual, map);
}

}  // namespace wt
