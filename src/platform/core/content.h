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
    // The file for a content path; empty when Refusal() has a reason.
    static std::optional<std::filesystem::path> Resolve(const std::string& contentPath);
    // Why a content path names no file of the content ("is absolute", "holds a NUL character" ...), or empty.
    // A NUL is refused, not cut at: the system would open the file named by what comes before it.
    static std::string Refusal(const std::string& contentPath);
};

}  // namespace wt
