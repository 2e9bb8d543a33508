#pragma once
// One script line into words: spaces separate, double quotes group (with \"
// and \\ inside), and a '#' at the start of a word followed by a space (or
// alone) starts a comment — so "#finish" stays a tag path.
#include <string>
#include <vector>

namespace wt {

struct ScriptWord {
    std::string text;
    size_t start = 0;  // offset in the line
    bool quoted = false;
};

// Throws std::runtime_error for an unclosed quote.
std::vector<ScriptWord> SplitScriptLine(const std::string& line);
// The line from word `index` on, raw, without a trailing comment.
std::string RestOfLine(const std::string& line, const std::vector<ScriptWord>& words, size_t index);

}  // namespace wt
