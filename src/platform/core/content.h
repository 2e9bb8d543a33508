#pragma once
// Where the game's data lives, and content paths ("sprites/dash/03.png") within it.
#include <filesystem>
#include <optional>
#include <string>

namespace wt {

class Content {
public:
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // The file for a content path; empty when the path is absolute or climbs out of the root.
    static std::optional<std::filesystem::path> Resolve(const std::string& contentPath);
};

}  // namespace wt
