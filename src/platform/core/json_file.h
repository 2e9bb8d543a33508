#pragma once
// Reads JSON from the game's data files, which a player may have damaged.
// Every fault of the text comes out as one JsonError that names the file and
// the line and column: bad syntax, a number no double holds (1e999), and lists
// or objects nested deeper than kMaxJsonDepth, which would otherwise run the
// stack out in the recursive walks of the tree (copying, printing, comparing).
#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wt {

// The shipped files nest fewer than 20 deep.
inline constexpr int kMaxJsonDepth = 128;

class JsonError : public std::runtime_error {
public:
    // `place` is "line:column" when the fault has one.
    JsonError(const std::string& name, const std::string& place, const std::string& detail);
    const std::string& place() const { return place_; }
    const std::string& detail() const { return detail_; }

private:
    std::string place_, detail_;
};

// `name` stands for the text in messages.
nlohmann::json ParseJsonText(std::string_view text, const std::string& name);
// A whole file; "NAME: cannot read the file" when it cannot be read.
nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& name);

// A text quoted as JSON writes it, with control characters (a NUL) escaped: for messages.
std::string Quoted(const std::string& text);

// The bytes of a whole file; false when it is no file (a folder) or cannot be read, or when its path holds a
// NUL, at which the system would cut it and open another file.
bool ReadWholeFile(const std::filesystem::path& file, std::string& out);

}  // namespace wt
