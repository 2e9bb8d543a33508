/*
 * Switches lamps between a lit look and their own. Start records each lamp's colour and material,
 * and Update then writes one look or the other every frame. The recording has to come before the
 * first Light call, or a lit colour could be remembered as the lamp's own.
 */
#include "level/vehicle_lights.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_controller.h"

namespace wt {
namespace {

// Below this the pedal is resting on, not pressed.
constexpr float kBraking = 0.05f;

}  // namespace

void VehicleLights::Describe(TypeInfo<VehicleLights>& t) {
    t.Field("brakeLights", &VehicleLights::brakeLights)
        .Field("reverseLights", &VehicleLights::reverseLights)
        .Field("brakeLit", &VehicleLights::brakeLit)
        .Field("reverseLit", &VehicleLights::reverseLit)
        .Field("litMaterial", &VehicleLights::litMaterial);
}

// Empty references and objects without a MeshRenderer are left out, so the result can be shorter
// than the input.
std::vector<VehicleLights::Lamp> VehicleLights::Lamps(const std::vector<Ref<GameObject>>& objects) {
    std::vector<Lamp> lamps;
    for (const Ref<GameObject>& o : objects)
        if (const GameObject* go = o.Get())
            if (const auto* r = go->GetComponent<MeshRenderer>()) lamps.push_back({o, r->color, r->material});
    return lamps;
}

void VehicleLights::Light(std::vector<Lamp>& lamps, bool on, const Color& lit) const {
    for (Lamp& l : lamps)
        if (GameObject* go = l.object.Get())
            if (auto* r = go->GetComponent<MeshRenderer>()) {
                r->color = on ? lit : l.own;
                // The && is evaluated before the ?:, so with no litMaterial set a lit lamp changes
                // colour only and keeps its own material.
                r->material = on && litMaterial ? litMaterial : l.ownMaterial;
            }
}

void VehicleLights::Start() {
    brake_ = Lamps(brakeLights);
    reverse_ = Lamps(reverseLights);
}

void VehicleLights::Update() {
    const auto* vehicle = gameObject()->GetComponent<VehicleController>();
    if (!vehicle) return;
    Light(brake_, vehicle->brakeInput > kBraking, brakeLit);
    // Gear 0 and the forward gears leave these off.
    Light(reverse_, vehicle->currentGear < 0, reverseLit);
}

}  // namespace wt
