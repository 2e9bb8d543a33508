#pragma once
// Runs a script of commands against the game: the project's end-to-end test
// and bug-report format. Each line is one command; see README.md.
#include "platform/core/log.h"

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace wt {

class Game;

class ScriptDriver {
public:
    ScriptDriver(Game& game, std::ostream& out, std::ostream& err);

    // 0 when every command and expectation held, 1 at the first that did not.
    int RunFile(const std::filesystem::path& file);
    int RunText(const std::string& text, const std::string& name);

private:
    struct Failure : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    void Execute(const std::string& line);
    void Expect(const std::string& line, const std::vector<struct ScriptWord>& words);
    void Wait(const std::string& line, const std::vector<struct ScriptWord>& words);
    void Need(const std::vector<std::string>& w, size_t count, const char* usage) const;
    void RunFrames(long n);

    Game& game_;
    std::ostream& out_;
    std::ostream& err_;
    LogCapture log_;
};

}  // namespace wt
