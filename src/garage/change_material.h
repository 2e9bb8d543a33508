#pragma once
// Swaps the material of its own object's renderer, for a control or an
// animation of the scene. The renderer keeps sharing the material it is
// given, so a later paint on that material shows here too.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"

#include <vector>

namespace wt {

class ChangeMaterial : public Component {
public:
    // The first one that started; a destroyed one reads as empty.
    static inline Ref<ChangeMaterial> instance;

    AssetRef<Texture> m_MainTexture;  // scene data only; no code reads it
    // Entry 0 is the material put on the object.
    std::vector<AssetRef<Material>> material;
    // Scene data only; no code reads them.
    int x = 0;
    std::vector<Ref<MeshRenderer>> GamePlayVehicles;
    int Vehicle_No = 0;

    // Enables the own renderer and gives it material[0]. The argument is not read.
    void ChangeVehicleMaterial(int x);

    static void Describe(TypeInfo<ChangeMaterial>& t);

protected:
    void Start() override;

private:
    Ref<MeshRenderer> rend;
};

}  // namespace wt
