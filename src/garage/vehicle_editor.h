#pragma once
// A vehicle described by kind: a data asset for the scenes, not a component.
// A file under content/vehicles/:
//   {"VehicleType": "Truck", "Vehicle": "prefabs/vehicles/truck.json",
//    "VehicleTexture": ["sprites/paint/red.png"]}
// "VehicleType" takes a name or its number; "Vehicle" is the template prefab
// (or null). No game code reads these assets.
#include "platform/core/assets.h"
#include "platform/core/field_traits.h"
#include "platform/core/prefab.h"
#include "platform/render/texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wt {

enum class EnemType { Police = 0, Truck = 1, Texi = 2 };

class VehicleEditor {
public:
    EnemType VehicleType = EnemType::Police;
    AssetRef<Prefab> Vehicle;
    std::vector<AssetRef<Texture>> VehicleTexture;

    // Throws FieldError naming the file and the key for a broken file.
    static std::shared_ptr<VehicleEditor> Load(const std::filesystem::path& file, const std::string& contentPath);
};

}  // namespace wt

WT_ENUM_NAMES(wt::EnemType, {"Police", wt::EnemType::Police}, {"Truck", wt::EnemType::Truck},
              {"Texi", wt::EnemType::Texi});
