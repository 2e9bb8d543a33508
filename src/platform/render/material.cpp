/*
 * Reads a material from JSON and gives access to its texture by name. Load is strict: a wrong type
 * or an unknown key throws, while a key left out keeps the member's default. The texture setter is
 * const and writes a mutable member, so a change shows for every holder of the same material.
 */
#include "platform/render/material.h"

#include "platform/core/assets.h"
#include "platform/core/field_error.h"
#include "platform/core/json_asset.h"
#include "platform/core/log.h"

#include <nlohmann/json.hpp>

namespace wt {

std::shared_ptr<Material> Material::Load(const std::filesystem::path& file, const std::string& contentPath) {
    const nlohmann::json j = ReadJsonAsset(file, contentPath);
    // Builds the error without throwing it, so each check below reads as a throw and every message
    // starts with the content path.
    auto fail = [&](const std::string& why) { return FieldError("\"" + contentPath + "\": " + why); };
    if (!j.is_object()) throw fail("a material file is an object {\"color\", \"_MainTex\", \"tiling\", \"unlit\"}");
    auto m = std::make_shared<Material>();
    // Values go straight into the new material; a throw part way discards it, so callers do not
    // get a half-read one.
    for (auto& [key, value] : j.items()) {
        if (key == "color") {
            if (!value.is_string() || !ParseColor(value.get<std::string>(), m->color_))
                throw fail("\"color\" must be \"#rrggbb\" or \"#rrggbbaa\", found " + value.dump());
        } else if (key == kMainTex) {
            // An explicit null means the same as leaving the key out: no texture.
            if (value.is_null()) continue;
            if (!value.is_string()) throw fail("\"_MainTex\" must be a content path or null, found " + value.dump());
            try {
                m->mainTexture_ = Assets::Load<Texture>(value.get<std::string>());
            } catch (const FieldError& e) {
                // Rethrown so that the message names this material and the key as well as what
                // went wrong with the texture.
                throw fail(std::string("\"_MainTex\": ") + e.what());
            }
        } else if (key == "tiling") {
            if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
                throw fail("\"tiling\" must be [x, y], found " + value.dump());
            try {
                m->tiling_ = Vector2(JsonFloat(value[0]), JsonFloat(value[1]));
            } catch (const FieldError& e) {
                throw fail(std::string("\"tiling\": ") + e.what());
            }
        } else if (key == "unlit") {
            if (!value.is_boolean()) throw fail("\"unlit\" must be true or false, found " + value.dump());
            m->unlit_ = value.get<bool>();
        } else if (key != "comment") {
            throw fail("unknown key \"" + key + "\" (a material has color, _MainTex, tiling and unlit)");
        }
    }
    return m;
}

std::shared_ptr<const Texture> Material::GetTexture(const std::string& name) const {
    // Null can mean that no texture is set, which is not logged, or that the name is wrong, which
    // is.
    if (name == kMainTex) return mainTexture_;
    Log::Error("a material has no texture \"{}\" (only {})", name, kMainTex);
    return nullptr;
}

void Material::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture) const {
    if (name != kMainTex) {
        Log::Error("a material has no texture \"{}\" (only {}); nothing changes", name, kMainTex);
        return;
    }
    // A null texture is accepted and clears the current one.
    mainTexture_ = std::move(texture);
}

}  // namespace wt
