#pragma once
// What a script's `expect` tests at once and its `wait` tests frame by frame:
// an object's state, a label, a field, the profile, the scene, the log, the
// game clock, a heading, the analytics file.
#include "app/script_lexer.h"

#include <functional>
#include <string>
#include <vector>

namespace wt {

class Game;
class LogCapture;

// Empty when the condition holds, else "expected …, found …". Throws std::runtime_error when it cannot
// be told (a path that names nothing, a component that is not there).
using ScriptCheck = std::function<std::string()>;

struct ScriptConditionLine {
    const std::string& line;
    const std::vector<ScriptWord>& words;  // words[0] is the command, words[1] the condition's kind
    size_t count;                          // how many words belong to the command and its condition
    std::string suffix;                    // what follows the condition in a usage text (" S" for wait)
};

// Reads the condition's words; throws std::runtime_error (a usage text) when they do not make one.
ScriptCheck ParseScriptCondition(const ScriptConditionLine& at, Game& game, const LogCapture& log);

}  // namespace wt
