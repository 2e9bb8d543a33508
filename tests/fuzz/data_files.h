#pragma once
// The game's data files, and where the game reads each one: which scenes of
// the scene list load it, and which files name it (a scene placing a prefab,
// a prefab naming a material, a material naming a texture).
#include <filesystem>
#include <string>
#include <vector>

namespace wt::fuzz {

struct DataFile {
    std::string path;                  // content path, "prefabs/levels/level03.json"
    std::vector<std::string> scenes;   // scene names that read it; the boot scene for files read at start
    std::vector<std::string> readers;  // content paths of the files that name it
    bool json = false;
};

// Every file under `content` but its notes (*.md), sorted by path. A scene reads its file and every file
// named by a text in it, followed through the JSON files so named.
std::vector<DataFile> ListDataFiles(const std::filesystem::path& content);

}  // namespace wt::fuzz
