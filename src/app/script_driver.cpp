#include "app/script_driver.h"

#include "app/dump.h"
#include "app/game.h"
#include "app/script_lexer.h"
#include "app/script_path.h"

#include "platform/core/clock.h"
#include "platform/core/collider.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/reflection.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/input/input_system.h"
#include "platform/input/keys.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/local_sdks.h"
#include "platform/sdk/sdk.h"
#include "platform/system/application.h"
#include "platform/ui/button.h"
#include "platform/ui/joystick.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

namespace wt {
namespace {

using Json = nlohmann::json;

std::string Show(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Numbers within a small tolerance, lists and objects member by member.
bool SameValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto& [k, v] : a.items())
            if (!b.contains(k) || !SameValue(v, b[k])) return false;
        return true;
    }
    return a == b;
}

long ParseCount(const std::string& text, const char* what) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        throw std::runtime_error(std::string(what) + " must be a whole number of 0 or more, not \"" + text + "\"");
    return v;
}

double ParseNumber(const std::string& text, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        if (used == text.size() && std::isfinite(v)) return v;
    } catch (const std::exception&) {
    }
    throw std::runtime_error(std::string(what) + " must be a number, not \"" + text + "\"");
}

int ParseInt(const std::string& text, const char* what) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(std::string(what) + " must be an integer, not \"" + text + "\"");
    return v;
}

bool ParseBool(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    throw std::runtime_error("expected true or false, not \"" + text + "\"");
}

GameObject* ObjectAt(const std::string& path) {
    PathTarget t = ResolveScriptPath(path);
    if (t.isValue) throw std::runtime_error(path + ": is a value, not an object");
    return t.object;
}

MethodArg ArgFor(ArgKind kind, const std::vector<std::string>& w, size_t index) {
    if (kind == ArgKind::None) {
        if (w.size() > index) throw std::runtime_error("the method takes no argument");
        return {};
    }
    if (w.size() <= index) throw std::runtime_error(std::string("the method takes ") + ArgKindName(kind));
    const std::string& a = w[index];
    switch (kind) {
        case ArgKind::Int: return ParseInt(a, "the argument");
        case ArgKind::Float: return static_cast<float>(ParseNumber(a, "the argument"));
        case ArgKind::Bool: return ParseBool(a);
        case ArgKind::Text: return a;
        case ArgKind::None: break;
    }
    return {};
}

InputSystem& InputOf(Game& game) {
    InputSystem* input = game.engine().GetSystem<InputSystem>();
    if (!input) throw std::runtime_error("the game has no input system");
    return *input;
}

}  // namespace

ScriptDriver::ScriptDriver(Game& game, std::ostream& out, std::ostream& err) : game_(game), out_(out), err_(err) {}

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

int ScriptDriver::RunText(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        try {
            Execute(line);
        } catch (const std::exception& e) {
            err_ << name << ":" << number << ": " << e.what() << "\n";
            err_.flush();
            return 1;
        }
        if (Application::QuitRequested()) break;
    }
    return 0;
}

void ScriptDriver::Need(const std::vector<std::string>& w, size_t count, const char* usage) const {
    if (w.size() != count) throw std::runtime_error(std::string("usage: ") + usage);
}

void ScriptDriver::RunFrames(long n) { game_.RunFrames(n); }

void ScriptDriver::Execute(const std::string& line) {
    std::vector<ScriptWord> words = SplitScriptLine(line);
    if (words.empty()) return;
    std::vector<std::string> w;
    for (auto& word : words) w.push_back(word.text);
    const std::string& cmd = w[0];

    if (cmd == "load") {
        Need(w, 2, "load NAME|INDEX");
        SceneManager& scenes = game_.engine().scenes();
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
        RunFrames(std::lround(s / Game::kHeadlessFrameTime));
    } else if (cmd == "press") {
        Need(w, 2, "press PATH");
        GameObject* go = ObjectAt(w[1]);
        auto* button = go->GetComponent<Button>();
        if (!button) throw std::runtime_error(w[1] + ": has no Button");
        std::string why = button->WhyNotPressable();
        if (!why.empty()) throw std::runtime_error(w[1] + ": cannot be pressed: " + why);
        button->Press();
    } else if (cmd == "call") {
        if (w.size() < 4 || w.size() > 5) throw std::runtime_error("usage: call PATH COMPONENT METHOD [ARG]");
        GameObject* go = ObjectAt(w[1]);
        Component* c = go->GetComponentByTypeName(w[2]);
        if (!c) throw std::runtime_error(w[1] + ": has no " + w[2]);
        const TypeDesc* d = DescOf(*c);
        const MethodInfo* m = d ? d->FindMethod(w[3]) : nullptr;
        if (!m) throw std::runtime_error(w[2] + " has no method " + w[3]);
        m->call(*c, ArgFor(m->arg, w, 4));
    } else if (cmd == "key") {
        Need(w, 3, "key down|up|tap KEYNAME");
        auto key = KeyFromName(w[2]);
        if (!key) throw std::runtime_error("unknown key " + w[2]);
        InputSystem& input = InputOf(game_);
        if (w[1] == "down") input.PushKey(*key, true);
        else if (w[1] == "up") input.PushKey(*key, false);
        else if (w[1] == "tap") {
            input.PushKey(*key, true);
            input.PushKey(*key, false);
        } else {
            throw std::runtime_error("usage: key down|up|tap KEYNAME");
        }
    } else if (cmd == "axis") {
        Need(w, 3, "axis NAME VALUE");
        InputOf(game_).SetAxisOverride(w[1], static_cast<float>(ParseNumber(w[2], "VALUE")));
    } else if (cmd == "joystick") {
        Need(w, 4, "joystick PATH X Y");
        GameObject* go = ObjectAt(w[1]);
        auto* stick = go->GetComponent<Joystick>();
        if (!stick) throw std::runtime_error(w[1] + ": has no Joystick");
        // As with buttons: a player cannot hold a stick that is not on the screen.
        if (!go->activeInHierarchy()) throw std::runtime_error(w[1] + ": cannot be held: inactive in the hierarchy");
        if (!stick->enabled()) throw std::runtime_error(w[1] + ": cannot be held: disabled");
        const float x = static_cast<float>(ParseNumber(w[2], "X"));
        stick->SetAxes(x, static_cast<float>(ParseNumber(w[3], "Y")));
    } else if (cmd == "prefs") {
        if (w.size() == 2 && w[1] == "dump") {
            out_ << Show(Prefs::Dump()) << "\n";
        } else if (w.size() == 4 && w[1] == "set-int") {
            Prefs::SetInt(w[2], ParseInt(w[3], "V"));
        } else if (w.size() == 4 && w[1] == "set-string") {
            Prefs::SetString(w[2], w[3]);
        } else {
            throw std::runtime_error("usage: prefs set-int KEY V | prefs set-string KEY \"V\" | prefs dump");
        }
    } else if (cmd == "expect") {
        Expect(w, line, words);
    } else if (cmd == "trigger") {
        Need(w, 3, "trigger PATH OTHER");
        GameObject* a = ObjectAt(w[1]);
        GameObject* b = ObjectAt(w[2]);
        auto* ca = a->GetComponent<Collider>();
        auto* cb = b->GetComponent<Collider>();
        if (!ca) throw std::runtime_error(w[1] + ": has no collider");
        if (!cb) throw std::runtime_error(w[2] + ": has no collider");
        DeliverTriggerEnter(*ca, *cb);
    } else if (cmd == "ads") {
        // ads config {"fill": 0, "consent": {"answer": "refused"}}: patches the local networks' behaviour.
        if (w.size() < 3 || w[1] != "config") throw std::runtime_error("usage: ads config JSON");
        LocalSdks* sdks = game_.sdks();
        if (!sdks) throw std::runtime_error("the game has no local ad networks");
        Json patch;
        const std::string raw = RestOfLine(line, words, 2);
        try {
            patch = ParseJsonText(raw, "ads config");
        } catch (const JsonError&) {
            throw std::runtime_error("ads config takes a JSON object, not " + raw);
        }
        if (std::string why = sdks->Configure(patch); !why.empty()) throw std::runtime_error("ads config: " + why);
    } else if (cmd == "app") {
        Need(w, 2, "app background|foreground");
        if (w[1] != "background" && w[1] != "foreground") throw std::runtime_error("usage: app background|foreground");
        AppStateNotifier* notifier = Sdk::AppState();
        if (!notifier) throw std::runtime_error("the game has no app-state notifier");
        notifier->Report(w[1] == "background" ? AppState::Background : AppState::Foreground);
    } else if (cmd == "dump") {
        Need(w, 2, "dump PATH");
        PathTarget t = ResolveScriptPath(w[1]);
        out_ << Show(t.isValue ? t.value : DumpObject(*t.object)) << "\n";
    } else {
        throw std::runtime_error("unknown command " + cmd);
    }
}

// Every line of the analytics file is known by its event name, or by its
// kind when it has none ("collection", "user_id", "initialize"...); the
// names asked for must appear in this order, others may come between.
void ScriptDriver::ExpectAnalytics(const std::vector<std::string>& names) {
    LocalSdks* sdks = game_.sdks();
    if (!sdks) throw std::runtime_error("the game has no analytics");
    std::ifstream in(sdks->analyticsPath());
    std::vector<std::string> seen;
    for (std::string text; std::getline(in, text);) {
        try {
            const Json j = ParseJsonText(text, "analytics");
            seen.push_back(j.contains("name") ? j["name"].get<std::string>() : j.value("type", std::string("?")));
        } catch (const std::exception&) {
            seen.push_back("(not JSON)");
        }
    }
    size_t at = 0;
    for (const std::string& name : names) {
        while (at < seen.size() && seen[at] != name) ++at;
        if (at == seen.size()) {
            std::string found;
            for (const std::string& s : seen) found += (found.empty() ? "" : ", ") + s;
            throw std::runtime_error("expected analytics line " + Show(name) + " (in order), found " +
                                     (found.empty() ? "none" : found));
        }
        ++at;
    }
}

void ScriptDriver::Expect(const std::vector<std::string>& w, const std::string& line,
                          const std::vector<ScriptWord>& words) {
    if (w.size() < 2) throw std::runtime_error("usage: expect WHAT ...");
    const std::string& what = w[1];
    auto mismatch = [](const std::string& expected, const std::string& found) {
        return std::runtime_error("expected " + expected + ", found " + found);
    };
    if (what == "active" || what == "exists") {
        Need(w, 4, what == "active" ? "expect active PATH true|false" : "expect exists PATH true|false");
        const bool want = ParseBool(w[3]);
        if (what == "exists") {
            bool found = true;
            try {
                ObjectAt(w[2]);
            } catch (const std::runtime_error&) {
                found = false;
            }
            if (found != want) throw mismatch(w[2] + (want ? " to exist" : " not to exist"), found ? "it" : "none");
            return;
        }
        GameObject* go = ObjectAt(w[2]);
        if (go->activeInHierarchy() != want)
            throw mismatch(w[2] + (want ? " active" : " inactive"),
                           std::string(go->activeInHierarchy() ? "active" : "inactive") +
                               (go->activeSelf() ? "" : " (switched off itself)"));
    } else if (what == "text") {
        Need(w, 4, "expect text PATH \"TEXT\"");
        PathTarget t = ResolveScriptPath(w[2]);
        Component* text = t.isValue ? nullptr : t.object->GetComponentByTypeName("Text");
        if (!text) throw std::runtime_error(w[2] + ": has no Text");
        const TypeDesc* d = DescOf(*text);
        std::string found = d->FindField("text")->toJson(*text).get<std::string>();
        if (found != w[3]) throw mismatch(Show(w[3]), Show(found));
    } else if (what == "field") {
        if (w.size() < 6) throw std::runtime_error("usage: expect field PATH COMPONENT FIELD VALUE");
        GameObject* go = ObjectAt(w[2]);
        Component* c = go->GetComponentByTypeName(w[3]);
        if (!c) throw std::runtime_error(w[2] + ": has no " + w[3]);
        const TypeDesc* d = DescOf(*c);
        const FieldInfo* f = d ? d->FindField(w[4]) : nullptr;
        if (!f) throw std::runtime_error(w[3] + " has no field " + w[4]);
        Json want;
        const std::string raw = RestOfLine(line, words, 5);
        try {
            want = ParseJsonText(raw, "VALUE");
        } catch (const JsonError&) {
            throw std::runtime_error("VALUE must be written as dump prints it (JSON), not " + raw);
        }
        Json found = f->toJson(*c);
        if (!SameValue(found, want)) throw mismatch(Show(want), Show(found));
    } else if (what == "facing") {
        // Seen from above: a guidance arrow is right when its forward axis heads for the goal.
        Need(w, 4, "expect facing PATH TARGET");
        const Transform& self = *ObjectAt(w[2])->transform();
        const Vector3 from = self.position(), to = ObjectAt(w[3])->transform()->position();
        const Vector3 ahead = self.forward();
        const double dx = to.x - from.x, dz = to.z - from.z;
        if (dx * dx + dz * dz < 1e-6) throw std::runtime_error(w[3] + ": is straight above or below " + w[2]);
        if (ahead.x * ahead.x + ahead.z * ahead.z < 1e-6) throw std::runtime_error(w[2] + ": faces straight up or down");
        constexpr double kDegrees = 180.0 / 3.14159265358979323846;
        const double bearing = std::atan2(dx, dz) * kDegrees, heading = std::atan2(ahead.x, ahead.z) * kDegrees;
        if (std::fabs(std::remainder(heading - bearing, 360.0)) > 1.0) {
            char found[96];
            std::snprintf(found, sizeof found, "heading %.1f degrees, the target bearing %.1f", heading, bearing);
            throw mismatch(w[2] + " facing " + w[3], found);
        }
    } else if (what == "prefs-int") {
        Need(w, 4, "expect prefs-int KEY V");
        // Read as the game reads it: an absent key is 0.
        const int want = ParseInt(w[3], "V");
        const int found = Prefs::GetInt(w[2], 0);
        if (found != want)
            throw mismatch(w[2] + " = " + w[3], std::to_string(found) + (Prefs::HasKey(w[2]) ? "" : " (no such key)"));
    } else if (what == "prefs-string") {
        Need(w, 4, "expect prefs-string KEY \"V\"");
        const std::string found = Prefs::GetString(w[2], "");
        if (found != w[3])
            throw mismatch(w[2] + " = " + Show(w[3]), Show(found) + (Prefs::HasKey(w[2]) ? "" : " (no such key)"));
    } else if (what == "scene") {
        Need(w, 3, "expect scene NAME");
        if (Scenes::ActiveName() != w[2]) throw mismatch("scene " + w[2], Scenes::ActiveName());
    } else if (what == "log") {
        Need(w, 3, "expect log \"TEXT\"");
        if (!log_.Contains(w[2])) throw mismatch("a log line " + Show(w[2]), "none");
    } else if (what == "analytics") {
        if (w.size() < 3) throw std::runtime_error("usage: expect analytics NAME...");
        ExpectAnalytics(std::vector<std::string>(w.begin() + 2, w.end()));
    } else if (what == "timescale") {
        Need(w, 3, "expect timescale X");
        const double want = ParseNumber(w[2], "X");
        if (std::fabs(Time::timeScale() - want) > 1e-6) throw mismatch("time scale " + w[2], std::to_string(Time::timeScale()));
    } else {
        throw std::runtime_error("unknown expectation " + what);
    }
}

}  // namespace wt
