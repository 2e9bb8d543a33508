#pragma once
// Reads an asset file that is JSON, for the asset loaders: a missing file or
// bad JSON throws FieldError naming the asset's content path and the place.
#include "platform/core/field_error.h"
#include "platform/core/json_file.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

namespace wt {

inline nlohmann::json ReadJsonAsset(const std::filesystem::path& file, const std::string& contentPath) {
    std::string text;
    if (!ReadWholeFile(file, text)) throw FieldError("cannot read \"" + contentPath + "\"");
    try {
        return ParseJsonText(text, contentPath);
    } catch (const JsonError& e) {
        throw FieldError("\"" + contentPath + "\" is not valid JSON at " + e.place() + ": " + e.detail());
    }
}

}  // namespace wt
