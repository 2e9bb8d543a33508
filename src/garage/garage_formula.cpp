/*
 * Applies paints by replacing the main texture of listed materials. A new paint goes through
 * changeMaterialNow, which sets the "Material" flag; Default reads that flag to choose between the
 * default textures and RestoreBoughtPaints. All three paths write through Put, which checks the
 * lists.
 */
#include "garage/garage_formula.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/saturating.h"
#include "platform/prefs/prefs.h"

#include <string>

namespace wt {

void GarageFormula::Awake() {
    // A later applier leaves here, so it neither replaces the instance nor registers itself with
    // MaterialHooks.
    if (instance) return;
    instance = this;
    MaterialHooks::Register(*this, *this);
}

bool GarageFormula::Put(size_t index, const std::vector<AssetRef<Texture>>& textures, const char* listName) const {
    const Material* material = index < Default_Material.size() ? Default_Material[index].Get() : nullptr;
    // A list that is too short and an entry without a material end up here alike.
    if (!material) {
        Log::Warning("GarageFormula on {}: Default_Material has no material at {} (it has {} entries)",
                     gameObject()->Path(), index, Default_Material.size());
        return false;
    }
    if (index >= textures.size()) {
        Log::Warning("GarageFormula on {}: {} has no entry {} (it has {})", gameObject()->Path(), listName, index,
                     textures.size());
        return false;
    }
    material->SetTexture(Material::kMainTex, textures[index].asset);
    return true;
}

void GarageFormula::changeMaterialNow(int Material_value) {
    // Tested before the cast to size_t, which would turn -1 into a huge index.
    if (Material_value < 0) {
        Log::Warning("GarageFormula on {}: no paint {}", gameObject()->Path(), Material_value);
        return;
    }
    // The flag is stored only after a successful Put, so a failed first paint leaves level starts
    // on the default textures.
    if (!Put(static_cast<size_t>(Material_value), New_Textures, "New_Textures")) return;
    Prefs::SetInt("Material", 1);
}

void GarageFormula::Default(int /*Material_value*/) {
    if (Prefs::GetInt("Material", 0) != 0) {
        Log::Info("Material 1");
        RestoreBoughtPaints();
        return;
    }
    for (size_t i = 0; i < Default_Material.size(); ++i) Put(i, Default_Textures, "Default_Textures");
    Log::Info("Material 2");
}

void GarageFormula::RestoreBoughtPaints() const {
    const std::string owned = Prefs::GetString("Vehiclefiles", "00000000");
    // Stops at the shorter of text and list; "01100000" paints materials 1 and 2.
    for (size_t i = 0; i < owned.size() && i < Default_Material.size(); ++i)
        if (owned[i] == '1') Put(i, New_Textures, "New_Textures");
    // Two paint items may share a material; the equipped paint is the one that shows.
    const int equipped = SaturatingSub(Prefs::GetInt("CurrentVehicle", 0), 1);
    // The stored number counts from one: 3 means index 2, while 0, also the fallback, becomes -1
    // and ends here.
    if (equipped < 0) return;
    const size_t e = static_cast<size_t>(equipped);
    if (e < owned.size() && owned[e] == '1' && e < Default_Material.size()) Put(e, New_Textures, "New_Textures");
}

void GarageFormula::Describe(TypeInfo<GarageFormula>& t) {
    t.Field("Default_Material", &GarageFormula::Default_Material)
        .Field("New_Textures", &GarageFormula::New_Textures)
        .Field("Default_Textures", &GarageFormula::Default_Textures)
        .Method("changeMaterialNow", &GarageFormula::changeMaterialNow)
        .Method("Default", static_cast<void (GarageFormula::*)(int)>(&GarageFormula::Default));
}

}  // namespace wt
