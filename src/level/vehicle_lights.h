#pragma once
// The lamps at a vehicle's back: the brake lights light while it brakes, the
// reverse lights while it is in reverse. Each lamp is an object with a mesh
// renderer; lit, it glows in the lit colour (drawn with `litMaterial`, an
// unlit one), off, it keeps its own colour and material. Reads the
// VehicleController on its object; changes nothing else.
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/render/material.h"

#include <vector>

namespace wt {

class GameObject;

class VehicleLights : public Component {
public:
    std::vector<Ref<GameObject>> brakeLights;
    std::vector<Ref<GameObject>> reverseLights;
    Color brakeLit{1.f, 0.16f, 0.1f, 1.f};
    Color reverseLit{1.f, 1.f, 0.94f, 1.f};
    AssetRef<Material> litMaterial;

    static void Describe(TypeInfo<VehicleLights>& t);

protected:
    void Start() override;
    void Update() override;

private:
    struct Lamp {
        Ref<GameObject> object;
        Color own;
        AssetRef<Material> ownMaterial;
    };
    static std::vector<Lamp> Lamps(const std::vector<Ref<GameObject>>& objects);
    void Light(std::vector<Lamp>& lamps, bool on, const Color& lit) const;

    std::vector<Lamp> brake_, reverse_;
};

}  // namespace wt
