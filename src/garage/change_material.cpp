/*
 * Puts the first entry of a material list on the renderer of the component's own object, looked up
 * afresh at each call; without a renderer or an entry it logs an error and stops.
 */
#include "garage/change_material.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"

namespace wt {

void ChangeMaterial::Start() {
    // A later component takes the slot only if the earlier one is gone.
    if (!instance) instance = this;
}

void ChangeMaterial::ChangeVehicleMaterial(int /*x*/) {
    rend = gameObject()->GetComponent<MeshRenderer>();
    MeshRenderer* renderer = rend.Get();
    if (!renderer) {
        Log::Error("ChangeMaterial on {}: the object has no MeshRenderer", gameObject()->Path());
        return;
    }
    // Tested before the renderer is enabled, so an empty list neither shows it nor reads
    // material[0] out of range.
    if (material.empty()) {
        Log::Error("ChangeMaterial on {}: the material list is empty", gameObject()->Path());
        return;
    }
    renderer->SetEnabled(true);
    renderer->material = material[0];
}

void ChangeMaterial::Describe(TypeInfo<ChangeMaterial>& t) {
    t.Field("m_MainTexture", &ChangeMaterial::m_MainTexture)
        .Field("material", &ChangeMaterial::material)
        .Field("x", &ChangeMaterial::x)
        .Field("GamePlayVehicles", &ChangeMaterial::GamePlayVehicles)
        .Field("Vehicle_No", &ChangeMaterial::Vehicle_No)
        .Method("ChangeVehicleMaterial", &ChangeMaterial::ChangeVehicleMaterial);
}

}  // namespace wt
