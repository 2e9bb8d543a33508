#pragma once
// What the profile holds: integers and texts by key. The alternative held says
// which kind was written last; a read of the other kind gets its default.
#include <string>
#include <unordered_map>
#include <variant>

namespace wt {

using PrefValue = std::variant<int, std::string>;
using PrefMap = std::unordered_map<std::string, PrefValue>;

}  // namespace wt
