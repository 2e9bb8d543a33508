#pragma once
// Reads an asset file that is JSON, for the asset loaders: a missing file or
// bad JSON throws FieldError naming the asset's content path.
#include "platform/core/field_error.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

namespace wt {

inline nlohmann::json ReadJsonAsset(const std::filesystem::path& file, const std::string& contentPath) {
    std::ifstream in(file);
    if (!in) throw FieldError("cannot read \"" + contentPath + "\"");
    try {
        return nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception& e) {
        throw FieldError("\"" + contentPath + "\" is not valid JSON: " + e.what());
    }
}

}  // namespace wt
