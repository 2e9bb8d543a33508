/*
 * Splits a script line into words and recovers the raw tail of a line. SplitScriptLine records
 * where each word starts, and RestOfLine cuts by those offsets, so it must be given the same line
 * the words came from.
 */
#include "app/script_lexer.h"

#include <cctype>
#include <stdexcept>

namespace wt {
namespace {

// std::isspace is undefined for negative values, which a plain char can hold for non-ASCII bytes,
// hence the cast.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

bool CommentAt(const std::string& line, size_t i) {
    return line[i] == '#' && (i + 1 == line.size() || IsSpace(line[i + 1]));
}

}  // namespace

std::vector<ScriptWord> SplitScriptLine(const std::string& line) {
    std::vector<ScriptWord> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i >= line.size()) break;
        // As the first word any '#' opens a comment, so "#finish" survives as a tag path only from
        // the second word on.
        if (CommentAt(line, i) || (words.empty() && line[i] == '#')) break;
        ScriptWord w;
        w.start = i;
        if (line[i] == '"') {
            w.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    char n = line[i++];
                    // Backslash-n becomes a newline; any other escaped character stands for
                    // itself.
                    w.text += n == 'n' ? '\n' : n;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    w.text += c;
                }
            }
            if (!closed) throw std::runtime_error("unclosed quote");
        } else {
            while (i < line.size() && !IsSpace(line[i])) w.text += line[i++];
        }
        words.push_back(std::move(w));
    }
    return words;
}

std::string RestOfLine(const std::string& line, const std::vector<ScriptWord>& words, size_t index) {
    if (index >= words.size()) return {};
    std::string rest = line.substr(words[index].start);
    // Cut a trailing comment that stands outside quotes.
    bool inQuote = false;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '"' && (i == 0 || rest[i - 1] != '\\')) inQuote = !inQuote;
        // Starting past 0 means the word at `index` itself is not cut, even if it begins with '#'.
        if (!inQuote && i > 0 && IsSpace(rest[i - 1]) && CommentAt(rest, i)) {
            rest = rest.substr(0, i);
            break;
        }
    }
    while (!rest.empty() && IsSpace(rest.back())) rest.pop_back();
    return rest;
}

}  // namespace wt
