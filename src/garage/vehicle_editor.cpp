/*
 * Reads a vehicle JSON file into a VehicleEditor and turns each field failure into a FieldError
 * that names the file and key. Load walks the keys and gives each known one to ReadField, whose
 * loader refuses scene objects.
 */
#include "garage/vehicle_editor.h"

#include "platform/core/field_error.h"
#include "platform/core/field_loader.h"
#include "platform/core/json_asset.h"

#include <nlohmann/json.hpp>

namespace wt {
namespace {

// An asset lives outside every scene: it may name other assets, never scene objects.
class AssetOnlyLoader : public FieldLoader {
public:
    GameObject* ResolveObject(const std::string& path) override {
        throw FieldError("\"" + path + "\" is a scene object; a vehicle asset names only other assets");
    }
};

// Catches the field's own error and throws it again with its place in front, so a bad value under
// "Vehicle" in a.json reads "a.json": "Vehicle": followed by the cause.
template <class T>
void ReadField(T& member, const nlohmann::json& j, const std::string& key, const std::string& contentPath) {
    AssetOnlyLoader loader;
    try {
        FieldTraits<T>::FromJson(member, j, loader);
    } catch (const FieldError& e) {
        throw FieldError("\"" + contentPath + "\": \"" + key + "\": " + e.what());
    }
}

}  // namespace

std::shared_ptr<VehicleEditor> VehicleEditor::Load(const std::filesystem::path& file, const std::string& contentPath) {
    const nlohmann::json j = ReadJsonAsset(file, contentPath);
    if (!j.is_object())
        throw FieldError("\"" + contentPath +
                         "\": a vehicle file is an object {\"VehicleType\", \"Vehicle\", \"VehicleTexture\"}");
    auto v = std::make_shared<VehicleEditor>();
    // Keys may come in any order, and a missing one keeps its default, such as Police for the
    // type. "comment" is skipped, while any other unknown key throws, so a misspelt name is not
    // silently ignored.
    for (auto& [key, value] : j.items()) {
        if (key == "VehicleType")
            ReadField(v->VehicleType, value, key, contentPath);
        else if (key == "Vehicle")
            ReadField(v->Vehicle, value, key, contentPath);
        else if (key == "VehicleTexture")
            ReadField(v->VehicleTexture, value, key, contentPath);
        else if (key != "comment")
            throw FieldError("\"" + contentPath + "\": unknown key \"" + key +
                             "\" (a vehicle has VehicleType, Vehicle and VehicleTexture)");
    }
    return v;
}

}  // namespace wt
