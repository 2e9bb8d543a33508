#pragma once
// Reads the layer table of docs/architecture.md and checks a source tree
// against it: every `#include "..."` under src/ and every library's link
// line. The table is the one place the layering is written down; the doc
// shows it and this reads it, so the two cannot drift apart.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace wt::tree {

// Folder (a path under src/, "platform/core") -> the folders its code may
// include and its library must link.
struct LayerTable {
    std::map<std::string, std::set<std::string>> allowed;
};

// Each problem as "file:line: what is wrong"; empty when all is well.
using Problems = std::vector<std::string>;

// Parses the table between its two marker lines; problems name the doc's line.
LayerTable ReadLayerTable(const std::filesystem::path& doc, Problems& problems);

// The table itself: folders that exist under src/, no folder left out, no cycle.
void CheckTable(const LayerTable& table, const std::filesystem::path& src, Problems& problems);

// Every quoted include of every source file under src/.
void CheckIncludes(const LayerTable& table, const std::filesystem::path& src, Problems& problems);

// Every target_link_libraries of src/<folder>/CMakeLists.txt: the folder's
// library links exactly the libraries of its row; the tree's other libraries
// named there must be in the row too.
void CheckLinks(const LayerTable& table, const std::filesystem::path& src, Problems& problems);

}  // namespace wt::tree
