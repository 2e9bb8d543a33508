/*
 * Lists the content files and works out which scenes and files lead to each one. A walk of the
 * folder fills a map keyed by content path; then, from each scene's file, a depth-first walk
 * follows every text that equals a known path. The map is complete before the walk starts, since a
 * text counts as a reference only if it is found there.
 */
#include "fuzz/data_files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace wt::fuzz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(in);
}

// Gathers the text values at every depth; the keys of objects are left out.
void Texts(const Json& j, std::vector<std::string>& out) {
    if (j.is_string()) out.push_back(j.get<std::string>());
    if (j.is_structured())
        for (auto& e : j) Texts(e, out);
}

}  // namespace

std::vector<DataFile> ListDataFiles(const fs::path& content) {
    std::map<std::string, DataFile> files;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
        DataFile f;
        // Forward slashes and a path relative to the content folder make the key comparable with
        // the texts inside the JSON files.
        f.path = fs::relative(entry.path(), content).generic_string();
        f.json = entry.path().extension() == ".json";
        files[f.path] = f;
    }
    const Json list = ReadJson(content / "scenes.json");
    std::string boot;
    for (const Json& scene : list.at("scenes")) {
        const std::string name = scene.at("name").get<std::string>();
        if (boot.empty()) boot = name;
        std::vector<std::string> todo{scene.at("file").get<std::string>()};
        std::set<std::string> seen;
        while (!todo.empty()) {
            const std::string path = todo.back();
            todo.pop_back();
            // Files may name each other in a circle or be named many times; each is handled once
            // per scene, which also keeps the scene's name from being added twice.
            if (!seen.insert(path).second) continue;
            auto it = files.find(path);
            if (it == files.end()) continue;
            it->second.scenes.push_back(name);
            if (!it->second.json) continue;
            std::vector<std::string> texts;
            Texts(ReadJson(content / path), texts);
            for (const std::string& t : texts) {
                auto named = files.find(t);
                if (named == files.end() || named->first == path) continue;
                auto& readers = named->second.readers;
                // `seen` starts empty for each scene, so a file shared by two scenes is read again
                // and would otherwise be listed twice as a reader.
                if (std::find(readers.begin(), readers.end(), path) == readers.end()) readers.push_back(path);
                todo.push_back(t);
            }
        }
    }
    std::vector<DataFile> out;
    for (auto& [path, f] : files) {
        // Read at start whatever the scene (the scene list, the advert configuration), or by no scene at all.
        if (f.scenes.empty()) f.scenes.push_back(boot);
        out.push_back(std::move(f));
    }
    return out;
}

}  // namespace wt::fuzz
