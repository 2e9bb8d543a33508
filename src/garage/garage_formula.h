#pragma once
// The vehicle paint applier. Paint item i of the paint store changes material
// i: its main texture becomes New_Textures[i]. Until the first paint is
// applied (profile "Material" still 0) every level start puts the default
// textures back; after that, a level start puts every bought paint back on
// its material, because a loaded material forgets a paint when the process
// ends.
#include "level/material_hooks.h"
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

#include <vector>

namespace wt {

class GarageFormula : public Component, public MaterialHooks {
public:
    // The first applier that woke; a destroyed one reads as empty.
    static inline Ref<GarageFormula> instance;

    // Set in the scene, indexed like the paint items.
    std::vector<AssetRef<Material>> Default_Material;
    std::vector<AssetRef<Texture>> New_Textures;
    std::vector<AssetRef<Texture>> Default_Textures;

    // Puts paint Material_value on its material and records that a paint was applied.
    void changeMaterialNow(int Material_value);
    // Level start: the default textures while no paint was ever applied,
    // otherwise the bought paints. The argument is not read.
    void Default(int Material_value);
    void Default() override { Default(0); }

    static void Describe(TypeInfo<GarageFormula>& t);

protected:
    void Awake() override;

private:
    // Sets the main texture of material `index` from `textures`; false (logged) when either list lacks it.
    bool Put(size_t index, const std::vector<AssetRef<Texture>>& textures, const char* listName) const;
    // Every paint owned in "Vehiclefiles", the equipped one ("CurrentVehicle") last.
    void RestoreBoughtPaints() const;
};

}  // namespace wt
