/*
 * Turns the layer table into a map from folder to permitted folders, then holds a source tree
 * against it in three passes: the table itself, the includes, the link lines. All passes append to
 * one list of problems and carry on after a finding, so one run shows everything. They share
 * FolderOf, which maps a directory to its row, and TargetOf, which maps a row to its library. The
 * include pass stays silent about folders without a row because CheckTable reports them, so the
 * passes belong together.
 */
#include "tree/layer_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace wt::tree {

namespace fs = std::filesystem;

namespace {

// Both markers are compared with the whole line, so an indent or a trailing blank keeps one from
// being recognised.
const std::string kBegin = "<!-- layer table: begin -->";
const std::string kEnd = "<!-- layer table: end -->";

// Backticks go along with the blanks: " `platform/core` " becomes "platform/core". A cell of
// nothing else becomes "".
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t`");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t`");
    return s.substr(first, last - first + 1);
}

std::string Where(const fs::path& file, int line) { return file.generic_string() + ":" + std::to_string(line); }

// The library a folder builds: its last path part ("platform/core" -> "core").
std::string TargetOf(const std::string& folder) { return fs::path(folder).filename().string(); }

// The table's folder holding `dir` (a path relative to src/), or "" when none does.
std::string FolderOf(const LayerTable& table, const std::string& dir) {
    std::string best;
    for (const auto& [folder, _] : table.allowed) {
        // The added slash makes the match end at a path part: "platform/core" holds
        // "platform/core/x" but not "platform/corex".
        const bool holds = dir == folder || dir.rfind(folder + "/", 0) == 0;
        // The longest match wins, so with rows for both "platform" and "platform/ui" a file in
        // platform/ui/x belongs to the latter.
        if (holds && folder.size() > best.size()) best = folder;
    }
    return best;
}

// Files with another ending are passed over by the table and include checks alike.
bool IsSource(const fs::path& p) {
    const std::string ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl";
}

std::vector<fs::path> SourcesUnder(const fs::path& src) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(src))
        if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting gives the problems the same order on each
    // run.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

LayerTable ReadLayerTable(const fs::path& doc, Problems& problems) {
    LayerTable table;
    std::ifstream in(doc);
    if (!in) {
        problems.push_back(doc.generic_string() + ": cannot be read");
        return table;
    }
    std::string line;
    int number = 0;
    bool inside = false, seen = false, closed = false;
    while (std::getline(in, line)) {
        ++number;
        if (line == kBegin) {
            inside = seen = true;
            continue;
        }
        if (line == kEnd) {
            // An end marker counts only after a begin marker; one that stands before it leaves the
            // table unclosed.
            closed = inside;
            inside = false;
            continue;
        }
        if (!inside || line.empty()) continue;
        // | `folder` | `a`, `b` |   (the header and the ruler are skipped)
        std::vector<std::string> cells;
        std::stringstream row(line);
        std::string cell;
        while (std::getline(row, cell, '|')) cells.push_back(cell);
        // "| `a` | `b` |" splits into "", " `a` " and " `b` ", so a proper row has at least three
        // cells, with the folder in cell 1 and its list in cell 2.
        if (line.front() != '|' || cells.size() < 3) {
            problems.push_back(Where(doc, number) + ": not a row of the layer table: " + line);
            continue;
        }
        const std::string folder = Trim(cells[1]);
        if (folder == "folder" || folder.find_first_not_of("-: ") == std::string::npos) continue;
        // A second row is reported but still read, and its entries join those of the first.
        if (table.allowed.count(folder)) problems.push_back(Where(doc, number) + ": " + folder + " has a second row");
        // Creates the entry even when the list turns out empty, so a folder with a dash in its row
        // still counts as listed.
        std::set<std::string>& may = table.allowed[folder];
        std::stringstream list(cells[2]);
        std::string item;
        while (std::getline(list, item, ',')) {
            item = Trim(item);
            if (!item.empty() && item != "—" && item != "-") may.insert(item);
        }
    }
    if (!seen)
        problems.push_back(doc.generic_string() + ": no line \"" + kBegin + "\"");
    else if (!closed)
        problems.push_back(doc.generic_string() + ": no line \"" + kEnd + "\" after the layer table");
    return table;
}

void CheckTable(const LayerTable& table, const fs::path& src, Problems& problems) {
    for (const auto& [folder, may] : table.allowed) {
        if (!fs::is_directory(src / folder)) problems.push_back("layer table: " + folder + " is no folder under src/");
        for (const std::string& other : may)
            if (!table.allowed.count(other))
                problems.push_back("layer table: " + folder + " may include " + other + ", which has no row");
    }
    // A set, so a directory with many files is named once.
    std::set<std::string> unlisted;
    for (const fs::path& file : SourcesUnder(src)) {
        // For a file directly under src/ this is ".", which no ordinary row holds, so it is
        // reported as well.
        const std::string dir = fs::relative(file.parent_path(), src).generic_string();
        if (FolderOf(table, dir).empty()) unlisted.insert(dir);
    }
    for (const std::string& dir : unlisted) problems.push_back("layer table: src/" + dir + " has no row");

    // A cycle would make the layers no layers at all.
    std::map<std::string, int> state;  // 1 on the path, 2 done
    std::vector<std::string> path;
    // Depth-first walk along the permitted folders, with `path` holding the chain from the start
    // to the current folder. It is a std::function so that the lambda can call itself.
    std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        // The walk can reach a folder that is named in a row but has none itself, hence the lookup
        // by find.
        auto it = table.allowed.find(folder);
        if (it != table.allowed.end())
            for (const std::string& next : it->second) {
                // A folder still on the path has been reached from itself. With path a, b and next
                // a, the text becomes "a -> b -> a".
                if (state[next] == 1) {
                    std::string cycle;
                    for (auto p = std::find(path.begin(), path.end(), next); p != path.end(); ++p) cycle += *p + " -> ";
                    problems.push_back("layer table: a cycle: " + cycle + next);
                } else if (state[next] == 0) {
                    visit(next);
                }
            }
        path.pop_back();
        state[folder] = 2;
    };
    // Starts from every folder not yet done, since parts of the table may not be connected to each
    // other.
    for (const auto& [folder, _] : table.allowed)
        if (state[folder] == 0) visit(folder);
}

void CheckIncludes(const LayerTable& table, const fs::path& src, Problems& problems) {
    // Matches only quoted includes that open their line, with blanks allowed around the #; angle
    // brackets and includes behind // are ignored.
    static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
    for (const fs::path& file : SourcesUnder(src)) {
        // Shown from src/ on, so the messages read the same wherever the tree lies.
        const fs::path shown = fs::path("src") / fs::relative(file, src);
        const std::string from = FolderOf(table, fs::relative(file.parent_path(), src).generic_string());
        if (from.empty()) continue;  // already named by CheckTable
        const std::set<std::string>& may = table.allowed.at(from);
        std::ifstream in(file);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            const std::string target = m[1].str();
            // Includes are written from src/, as every library's include path has it.
            if (!fs::exists(src / target)) {
                problems.push_back(Where(shown, number) + ": includes \"" + target + "\", which is no file under src/");
                continue;
            }
            const std::string to = FolderOf(table, fs::path(target).parent_path().generic_string());
            // Permission is not inherited: level needs `platform/core` in its own row to include
            // from it, even if `platform/ui`, which it may use, includes it too. A folder is free
            // to include its own files.
            if (to.empty() || to == from || may.count(to)) continue;
            problems.push_back(Where(shown, number) + ": " + from + " may not include \"" + target + "\" (" + to +
                               " is not in its row of the layer table)");
        }
    }
}

void CheckLinks(const LayerTable& table, const fs::path& src, Problems& problems) {
    std::map<std::string, std::string> folderOfTarget;
    // Link lines give library names and the table gives folders, so this maps back: "core" to
    // "platform/core". It relies on the last path parts being different across the table.
    for (const auto& [folder, _] : table.allowed) folderOfTarget[TargetOf(folder)] = folder;

    for (const auto& [folder, may] : table.allowed) {
        const fs::path lists = src / folder / "CMakeLists.txt";
        const fs::path shown = fs::path("src") / folder / "CMakeLists.txt";
        std::ifstream in(lists);
        if (!in) {
            problems.push_back(shown.generic_string() + ": missing (every folder builds its library)");
            continue;
        }
        std::stringstream whole;
        // Read as one text and not by lines, because a link call may run over several of them.
        whole << in.rdbuf();
        const std::string text = whole.str();
        const std::string own = TargetOf(folder);
        std::set<std::string> ownLinks;
        bool ownSeen = false;
        // The class [^)] takes in newlines too, so the match runs to the first closing bracket on
        // whatever line that is.
        static const std::regex call(R"(target_link_libraries\s*\(([^)]*)\))");
        for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
            // The line on which the call begins, found by counting the newlines before it; a
            // library named further down in the call is reported there as well.
            const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + it->position(), '\n'));
            std::stringstream words((*it)[1].str());
            std::string target, word;
            words >> target;
            while (words >> word) {
                if (word == "PUBLIC" || word == "PRIVATE" || word == "INTERFACE") continue;
                auto known = folderOfTarget.find(word);
                if (known == folderOfTarget.end() || word == own) continue;  // an outside library, or the folder's own
                // Only calls for the folder's own library count towards its row. Other targets in
                // the same file are still held to that row by the test below.
                if (target == own) ownLinks.insert(known->second);
                if (!may.count(known->second))
                    problems.push_back(Where(shown, line) + ": " + target + " links " + word + " (" + known->second +
                                       " is not in " + folder + "'s row of the layer table)");
            }
            if (target == own) ownSeen = true;
        }
        // The other direction: what the row lists must also be linked, so a row cannot promise
        // more than the build does.
        for (const std::string& needed : may)
            if (!ownLinks.count(needed))
                problems.push_back(shown.generic_string() + ": " + own + " does not link " + TargetOf(needed) + " (" +
                                   needed + " is in its row of the layer table)");
        // A folder whose row is empty, such as one with a dash, needs no link call at all.
        if (!ownSeen && !may.empty())
            problems.push_back(shown.generic_string() + ": no target_link_libraries(" + own + " ...)");
    }
}

}  // namespace wt::tree
