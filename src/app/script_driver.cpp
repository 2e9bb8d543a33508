/*
 * Plays a script against the game, one engine call or check per line. RunText cuts the text into
 * lines and gives each to Execute, which splits it into words and picks a branch by the first.
 * Failures travel as exceptions back to RunText, which prints the name, line number and message
 * and stops there. The driver runs frames only for load, frames, seconds and wait, so a script
 * that sends input follows it with one of these to let game time pass. Expect and Wait share one
 * condition parser and the log capture the driver holds.
 */
#include "app/script_driver.h"

#include "app/dump.h"
#include "app/game.h"
#include "app/script_condition.h"
#include "app/script_lexer.h"
#include "app/script_path.h"
#include "app/script_values.h"

#include "platform/core/collider.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/local_sdks.h"
#include "platform/sdk/sdk.h"
#include "platform/system/application.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"

#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>

namespace wt {
namespace {

using Json = nlohmann::json;

// A wait longer than this is a script's slip, not a level's pace.
constexpr double kLongestWait = 3600;

// Turns the word at index into the kind of argument the method declares. A missing word, or a word
// given to a method that takes none, throws, so a call never goes ahead with a guessed argument.
MethodArg ArgFor(ArgKind kind, const std::vector<std::string>& w, size_t index) {
    if (kind == ArgKind::None) {
        if (w.size() > index) throw std::runtime_error("the method takes no argument");
        return {};
    }
    if (w.size() <= index) throw std::runtime_error(std::string("the method takes ") + ArgKindName(kind));
    const std::string& a = w[index];
    switch (kind) {
        case ArgKind::Int:
            return ParseInt(a, "the argument");
        case ArgKind::Float:
            return static_cast<float>(ParseNumber(a, "the argument"));
        case ArgKind::Bool:
            return ParseBool(a);
        case ArgKind::Text:
            return a;
        case ArgKind::None:
            break;
    }
    return {};
}

// Turns a missing input system into a script error, so key, touch and axis can use the reference
// without a null check.
InputSystem& InputOf(Game& game) {
    InputSystem* input = game.engine().GetSystem<InputSystem>();
    if (!input) throw std::runtime_error("the game has no input system");
    return *input;
}

}  // namespace

ScriptDriver::ScriptDriver(Game& game, std::ostream& out, std::ostream& err) : game_(game), out_(out), err_(err) {}

// The path doubles as the script's name, so errors read as path:line: message. An unreadable file
// returns 1 before any command has run.
int ScriptDriver::RunFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) {
        err_ << file.string() << ": cannot read the script\n";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    return RunText(ss.str(), file.string());
}

// Lines count from 1 and blank ones are counted too, so the number printed matches an editor's.
// Whatever earlier lines did to the game stays done when a later one fails.
int ScriptDriver::RunText(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline cuts at \n only; without this the last word of each line in a CRLF script would
        // end in \r and fail to match.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            Execute(line);
        } catch (const std::exception& e) {
            err_ << name << ":" << number << ": " << e.what() << "\n";
            err_.flush();
            return 1;
        }
        // A quit asked for by a command that itself succeeded ends the script early with 0; the
        // lines after it are not run.
        if (Application::QuitRequested()) break;
    }
    return 0;
}

// The count includes the command word itself: "press PATH" needs 2.
void ScriptDriver::Need(const std::vector<std::string>& w, size_t count, const char* usage) const {
    if (w.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
}

void ScriptDriver::RunFrames(long n) { game_.RunFrames(n); }

// Throws on failure and returns normally otherwise. Command names match exactly, case included.
void ScriptDriver::Execute(const std::string& line) {
    std::vector<ScriptWord> words = SplitScriptLine(line);
    // Blank lines and lines holding only a comment have no words and do nothing.
    if (words.empty()) return;
    std::vector<std::string> w;
    // Most branches need only the texts; words is kept for those that go back to the raw line by
    // offset.
    for (auto& word : words) w.push_back(word.text);
    const std::string& cmd = w[0];

    if (cmd == "load") {
        Need(w, 2, "load NAME|INDEX");
        SceneManager& scenes = game_.engine().scenes();
        // All digits means an index, anything else a name: "3" loads by index, "Level3" by name.
        // The empty test matters because all_of is true for an empty string, which would then go
        // to ParseInt.
        bool ok = !w[1].empty() && std::all_of(w[1].begin(), w[1].end(), ::isdigit)
                      ? scenes.LoadScene(ParseInt(w[1], "the index"))
                      : scenes.LoadScene(w[1]);
        if (!ok) throw std::runtime_error("scene " + w[1] + " is not in the scene list");
        const std::string before = Scenes::ActiveName();
        RunFrames(1);
        (void)before;
    } else if (cmd == "frames") {
        Need(w, 2, "frames N");
        RunFrames(ParseCount(w[1], "N"));
    } else if (cmd == "seconds") {
        Need(w, 2, "seconds S");
        const double s = ParseNumber(w[1], "S");
        if (s < 0) throw std::runtime_error("S must not be negative");
        // Rounds to the nearest whole frame, so a time under half a frame runs none.
        RunFrames(std::lround(s / Game::kHeadlessFrameTime));
    } else if (cmd == "press") {
        Need(w, 2, "press PATH");
        GameObject* go = ScriptObject(w[1]);
        auto* button = go->GetComponent<Button>();
        if (!button) throw std::runtime_error(w[1] + ": has no Button");
        // An empty reason means the button can be pressed. Asking first makes the script fail with
        // the reason where a player's press would not work.
        std::string why = button->WhyNotPressable();
        if (!why.empty()) throw std::runtime_error(w[1] + ": cannot be pressed: " + why);
        button->Press();
    } else if (cmd == "call") {
        // Only the word count is checked here; whether the fifth word is required or forbidden
        // depends on the method and is settled by ArgFor.
        if (w.size() < 4 || w.size() > 5) throw std::runtime_error("usage: call PATH COMPONENT METHOD [ARG]");
        GameObject* go = ScriptObject(w[1]);
        Component* c = go->GetComponentByTypeName(w[2]);
        if (!c) throw std::runtime_error(w[1] + ": has no " + w[2]);
        // A component without a type description is reported like one that lacks the method.
        const TypeDesc* d = DescOf(*c);
        const MethodInfo* m = d ? d->FindMethod(w[3]) : nullptr;
        if (!m) throw std::runtime_error(w[2] + " has no method " + w[3]);
        m->call(*c, ArgFor(m->arg, w, 4));
    } else if (cmd == "key") {
        Need(w, 3, "key down|up|tap KEYNAME");
        auto key = KeyFromName(w[2]);
        if (!key) throw std::runtime_error("unknown key " + w[2]);
        InputSystem& input = InputOf(game_);
        if (w[1] == "down")
            input.PushKey(*key, true);
        else if (w[1] == "up")
            input.PushKey(*key, false);
        else if (w[1] == "tap") {
            // Down and up go in back to back with no frame run between them. To hold a key over
            // frames, a script uses down, then frames, then up.
            input.PushKey(*key, true);
            input.PushKey(*key, false);
        } else {
            throw std::runtime_error("usage: key down|up|tap KEYNAME");
        }
    } else if (cmd == "touch") {
        Need(w, 3, "touch X Y");
        // A finger tapping the screen at a point of the 1920x1080 canvas (0 0 at the lower left).
        const float x = static_cast<float>(ParseNumber(w[1], "X"));
        const float y = static_cast<float>(ParseNumber(w[2], "Y"));
        InputSystem& input = InputOf(game_);
        // Both phases are pushed at the same point with no frame between, as with a key tap.
        input.PushTouch(1, x, y, TouchPhase::Began);
        input.PushTouch(1, x, y, TouchPhase::Ended);
    } else if (cmd == "axis") {
        Need(w, 3, "axis NAME VALUE");
        InputOf(game_).SetAxisOverride(w[1], static_cast<float>(ParseNumber(w[2], "VALUE")));
    } else if (cmd == "joystick") {
        Need(w, 4, "joystick PATH X Y");
        GameObject* go = ScriptObject(w[1]);
        auto* stick = go->GetComponent<Joystick>();
        if (!stick) throw std::runtime_error(w[1] + ": has no Joystick");
        // As with buttons: a player cannot hold a stick that is not on the screen.
        if (!go->activeInHierarchy()) throw std::runtime_error(w[1] + ": cannot be held: inactive in the hierarchy");
        if (!stick->enabled()) throw std::runtime_error(w[1] + ": cannot be held: disabled");
        const float x = static_cast<float>(ParseNumber(w[2], "X"));
        // Y is parsed before SetAxes is entered, so a bad number leaves the stick as it was.
        stick->SetAxes(x, static_cast<float>(ParseNumber(w[3], "Y")));
    } else if (cmd == "prefs") {
        // The word count is part of each form, so a missing or extra word falls through to the
        // usage text.
        if (w.size() == 2 && w[1] == "dump") {
            out_ << ShowJson(Prefs::Dump()) << "\n";
        } else if (w.size() == 4 && w[1] == "set-int") {
            Prefs::SetInt(w[2], ParseInt(w[3], "V"));
        } else if (w.size() == 4 && w[1] == "set-string") {
            Prefs::SetString(w[2], w[3]);
        } else {
            throw std::runtime_error("usage: prefs set-int KEY V | prefs set-string KEY \"V\" | prefs dump");
        }
    } else if (cmd == "expect") {
        Expect(line, words);
    } else if (cmd == "wait") {
        Wait(line, words);
    } else if (cmd == "trigger") {
        Need(w, 3, "trigger PATH OTHER");
        GameObject* a = ScriptObject(w[1]);
        GameObject* b = ScriptObject(w[2]);
        auto* ca = a->GetComponent<Collider>();
        auto* cb = b->GetComponent<Collider>();
        // Both colliders are checked before delivery, and the message names the path that lacks
        // one.
        if (!ca) throw std::runtime_error(w[1] + ": has no collider");
        if (!cb) throw std::runtime_error(w[2] + ": has no collider");
        DeliverTriggerEnter(*ca, *cb);
    } else if (cmd == "ads") {
        // ads config {"fill": 0, "consent": {"answer": "refused"}}: patches the local networks' behaviour.
        if (w.size() < 3 || w[1] != "config") throw std::runtime_error("usage: ads config JSON");
        LocalSdks* sdks = game_.sdks();
        if (!sdks) throw std::runtime_error("the game has no local ad networks");
        Json patch;
        // JSON needs its own quotes and spaces, which splitting into words takes away, so the raw
        // line is used from word 2 on, after "ads config".
        const std::string raw = RestOfLine(line, words, 2);
        try {
            patch = ParseJsonText(raw, "ads config");
        } catch (const JsonError&) {
            throw std::runtime_error("ads config takes a JSON object, not " + raw);
        }
        // Configure answers with the reason for refusing the patch; empty means it was accepted.
        if (std::string why = sdks->Configure(patch); !why.empty()) throw std::runtime_error("ads config: " + why);
    } else if (cmd == "app") {
        Need(w, 2, "app background|foreground");
        // Checked up front because the choice below would take any word other than "background" as
        // foreground.
        if (w[1] != "background" && w[1] != "foreground") throw std::runtime_error("usage: app background|foreground");
        AppStateNotifier* notifier = Sdk::AppState();
        if (!notifier) throw std::runtime_error("the game has no app-state notifier");
        notifier->Report(w[1] == "background" ? AppState::Background : AppState::Foreground);
    } else if (cmd == "dump") {
        Need(w, 2, "dump PATH");
        PathTarget t = ResolveScriptPath(w[1]);
        // A path ending on a component also sets object, so "@Type" dumps the whole object that
        // carries it. A list of references prints as its JSON value.
        out_ << ShowJson(t.isValue ? t.value : DumpObject(*t.object)) << "\n";
    } else {
        throw std::runtime_error("unknown command " + cmd);
    }
}

// Tests once, at the current frame, without running any. All the words belong to the condition,
// hence the full count and the empty suffix.
void ScriptDriver::Expect(const std::string& line, const std::vector<ScriptWord>& words) {
    const ScriptCheck check = ParseScriptCondition({line, words, words.size(), ""}, game_, log_);
    if (std::string mismatch = check(); !mismatch.empty()) throw std::runtime_error(mismatch);
}

// Runs frames until the condition holds, checking it before each; a check that cannot be told yet (an
// object not there yet) counts as not holding.
void ScriptDriver::Wait(const std::string& line, const std::vector<ScriptWord>& words) {
    // The least that can work is the command, one word of condition and the limit.
    if (words.size() < 3) throw std::runtime_error("usage: wait CONDITION S (as expect takes it; S: seconds at most)");
    const std::string& limitText = words.back().text;
    const double limit = ParseNumber(limitText, "S");
    if (limit <= 0 || limit > kLongestWait)
        throw std::runtime_error("S must be more than 0 and at most 3600, not " + limitText);
    // The last word is the limit, so it is left out of the count. Parsing stands outside the try
    // below: a malformed condition fails at once instead of being retried until the time is up.
    const ScriptCheck check = ParseScriptCondition({line, words, words.size() - 1, " S"}, game_, log_);
    // A limit under half a frame rounds to 0, which leaves a single check and no frames.
    const long frames = std::lround(limit / Game::kHeadlessFrameTime);
    // There is one more check than frames: with frames at 3, checks happen at n = 0, 1, 2 and 3,
    // with a frame run after each of the first three. The state after the last frame is thus still
    // tested.
    for (long n = 0;; ++n) {
        std::string mismatch;
        try {
            mismatch = check();
        } catch (const std::runtime_error& e) {
            // Kept as the mismatch, so a timeout reports why the last check could not be told.
            // Other exception types pass through and end the script.
            mismatch = e.what();
        }
        if (mismatch.empty()) return;
        if (n == frames) throw std::runtime_error("waited " + limitText + " s: " + mismatch);
        // Comes after the test for success, so a condition that holds on the frame that asked to
        // quit still passes.
        if (Application::QuitRequested()) throw std::runtime_error("the game quit while waiting: " + mismatch);
        RunFrames(1);
    }
}

}  // namespace wt
