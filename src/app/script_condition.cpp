/*
 * Turns the words of an expect or wait line into a check that can be called later. Parsing picks a
 * branch by the word after the command, verifies the word count, converts the values and captures
 * them in a lambda. Calling the lambda looks at the running game afresh and returns an empty
 * string when the condition holds, or a text of what was expected and what was found. Trouble
 * other than a mismatch is thrown as std::runtime_error: bad usage while parsing, a missing
 * component or field while checking.
 */
#include "app/script_condition.h"

#include "app/game.h"
#include "app/script_path.h"
#include "app/script_values.h"

#include "platform/core/clock.h"
#include "platform/core/game_object.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_manager.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/prefs/prefs.h"
#include "platform/sdk/local_sdks.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace wt {
namespace {

using Json = nlohmann::json;

// Slower than this (m/s) a body counts as standing still: a vehicle settling on its springs still creeps.
constexpr double kStillSpeed = 0.05;

std::string Mismatch(const std::string& expected, const std::string& found) {
    return "expected " + expected + ", found " + found;
}

// The raw text of the condition's words from `from` on, without what follows them or a trailing comment.
std::string RawWords(const ScriptConditionLine& at, size_t from) {
    if (at.count >= at.words.size()) return RestOfLine(at.line, at.words, from);
    // The text is cut from the line itself, as joining the split words would lose the quotes and
    // spacing that JSON needs. It runs up to the first word after the condition, so a value [1, 2]
    // is cut with the space behind it, which the loop then trims.
    std::string raw = at.line.substr(at.words[from].start, at.words[at.count].start - at.words[from].start);
    while (!raw.empty() && std::isspace(static_cast<unsigned char>(raw.back()))) raw.pop_back();
    return raw;
}

// Every line of the analytics file is known by its event name, or by its
// kind when it has none ("collection", "user_id", "initialize"...); the
// names asked for must appear in this order, others may come between.
std::string CheckAnalytics(Game& game, const std::vector<std::string>& names) {
    LocalSdks* sdks = game.sdks();
    if (!sdks) throw std::runtime_error("the game has no analytics");
    // The file is read from its start on each call, so events written since the last check are
    // seen.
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
    // One pass serves all the names, and at never moves back. With a, b, c, a in the file, asking
    // for a then c passes; asking for c then b fails, since the search for b starts at the last a.
    // A name asked for twice needs two lines.
    size_t at = 0;
    for (const std::string& name : names) {
        while (at < seen.size() && seen[at] != name) ++at;
        if (at == seen.size()) {
            // The message lists the whole file's events, including those already matched, so the
            // real order can be read from it.
            std::string found;
            for (const std::string& s : seen) found += (found.empty() ? "" : ", ") + s;
            return Mismatch("analytics line " + ShowJson(name) + " (in order)", found.empty() ? "none" : found);
        }
        ++at;
    }
    return {};
}

// Seen from above: a guidance arrow is right when its forward axis heads for the goal, a vehicle is lined
// up with a gate when it heads for it.
std::string CheckFacing(const std::string& path, const std::string& target, double degrees) {
    const Transform& self = *ScriptObject(path)->transform();
    const Vector3 from = self.position(), to = ScriptObject(target)->transform()->position();
    const Vector3 ahead = self.forward();
    const double dx = to.x - from.x, dz = to.z - from.z;
    // Closer than a millimetre in the ground plane (1e-6 is the squared distance) there is no
    // usable bearing, so this is an error and not a mismatch.
    if (dx * dx + dz * dz < 1e-6) throw std::runtime_error(target + ": is straight above or below " + path);
    if (ahead.x * ahead.x + ahead.z * ahead.z < 1e-6) throw std::runtime_error(path + ": faces straight up or down");
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    // With x as the first argument, angles start at 0 along +z and reach 90 along +x. Both angles
    // must use the same order to be comparable.
    const double bearing = std::atan2(dx, dz) * kDegrees, heading = std::atan2(ahead.x, ahead.z) * kDegrees;
    // The remainder brings the difference into -180 to 180, so headings either side of the seam
    // compare correctly: 179 against -179 differs by 358, which becomes -2 and counts as 2
    // degrees.
    if (std::fabs(std::remainder(heading - bearing, 360.0)) <= degrees) return {};
    char found[96];
    std::snprintf(found, sizeof found, "heading %.1f degrees, the target bearing %.1f", heading, bearing);
    return Mismatch(path + " facing " + target, found);
}

// Seen from above, so a body riding on its suspension or a goal box's height does not count: `near`
// holds within `metres`, `far` at `metres` or more.
std::string CheckDistance(const std::string& path, const std::string& target, double metres, bool near) {
    const Vector3 a = ScriptObject(path)->transform()->position(), b = ScriptObject(target)->transform()->position();
    const double distance = std::hypot(double(a.x) - b.x, double(a.z) - b.z);
    // Both comparisons include the limit, so two objects exactly metres apart satisfy near and far
    // alike.
    if (near ? distance <= metres : distance >= metres) return {};
    char found[64];
    std::snprintf(found, sizeof found, "%.2f m apart", distance);
    return Mismatch(
        path + (near ? " within " : " at least ") + ShowJson(metres) + " m " + (near ? "of " : "from ") + target,
        found);
}

}  // namespace

// Only the first at.count words belong to the condition. The returned check can be called
// repeatedly: it keeps paths as text and resolves them on each call, so no object pointer is held
// between calls. The log and analytics checks keep references to log and game, which must
// therefore outlive them; the other checks own copies of what they need.
ScriptCheck ParseScriptCondition(const ScriptConditionLine& at, Game& game, const LogCapture& log) {
    std::vector<std::string> w;
    for (size_t i = 0; i < at.count; ++i) w.push_back(at.words[i].text);
    // With no words at all, the usage message below still needs a command to name.
    const std::string cmd = w.empty() ? "expect" : w[0];
    // The count includes the command and the condition's name, so exists with its path and its
    // value makes 4.
    auto need = [&](size_t count, const std::string& form) {
        if (w.size() != count) throw std::runtime_error("usage: " + cmd + " " + form + at.suffix);
    };
    if (w.size() < 2) throw std::runtime_error("usage: " + cmd + " WHAT ..." + at.suffix);
    const std::string what = w[1];

    if (what == "exists") {
        need(4, "exists PATH true|false");
        const std::string path = w[2];
        // Converted before the lambda is made, so a misspelt value fails when the line is parsed
        // and not at the first check.
        const bool want = ParseBool(w[3]);
        return [path, want] {
            bool found = true;
            try {
                // ScriptObject throws when the path leads to no object. Here that is an answer to
                // compare with want; the other checks let the exception reach their caller.
                ScriptObject(path);
            } catch (const std::runtime_error&) {
                found = false;
            }
            return found == want ? std::string()
                                 : Mismatch(path + (want ? " to exist" : " not to exist"), found ? "it" : "none");
        };
    }
    if (what == "active") {
        need(4, "active PATH true|false");
        const std::string path = w[2];
        const bool want = ParseBool(w[3]);
        return [path, want] {
            GameObject* go = ScriptObject(path);
            if (go->activeInHierarchy() == want) return std::string();
            // The note tells an object that is switched off itself from one that is inactive only
            // because of something above it.
            return Mismatch(path + (want ? " active" : " inactive"),
                            std::string(go->activeInHierarchy() ? "active" : "inactive") +
                                (go->activeSelf() ? "" : " (switched off itself)"));
        };
    }
    if (what == "text") {
        need(4, "text PATH \"TEXT\"");
        const std::string path = w[2], want = w[3];
        return [path, want] {
            PathTarget t = ResolveScriptPath(path);
            // A path may resolve to a value instead of an object, and a value has no components to
            // search.
            Component* text = t.isValue ? nullptr : t.object->GetComponentByTypeName("Text");
            if (!text) throw std::runtime_error(path + ": has no Text");
            // The string is read through reflection, which relies on Text being registered with a
            // string field called text.
            const std::string found = DescOf(*text)->FindField("text")->toJson(*text).get<std::string>();
            return found == want ? std::string() : Mismatch(ShowJson(want), ShowJson(found));
        };
    }
    if (what == "field") {
        // This is a minimum and not an exact count, because a JSON value with spaces in it is
        // split into several words.
        if (w.size() < 6) throw std::runtime_error("usage: " + cmd + " field PATH COMPONENT FIELD VALUE" + at.suffix);
        const std::string raw = RawWords(at, 5);
        Json want;
        try {
            want = ParseJsonText(raw, "VALUE");
        } catch (const JsonError&) {
            throw std::runtime_error("VALUE must be written as dump prints it (JSON), not " + raw);
        }
        const std::string path = w[2], type = w[3], field = w[4];
        return [path, type, field, want] {
            GameObject* go = ScriptObject(path);
            Component* c = go->GetComponentByTypeName(type);
            if (!c) throw std::runtime_error(path + ": has no " + type);
            const TypeDesc* d = DescOf(*c);
            // A component without a type description ends in the same error as one whose
            // description lacks the field.
            const FieldInfo* f = d ? d->FindField(field) : nullptr;
            if (!f) throw std::runtime_error(type + " has no field " + field);
            const Json found = f->toJson(*c);
            return SameJsonValue(found, want) ? std::string() : Mismatch(ShowJson(want), ShowJson(found));
        };
    }
    if (what == "facing") {
        if (w.size() != 4 && w.size() != 5)
            throw std::runtime_error("usage: " + cmd + " facing PATH TARGET [DEGREES]" + at.suffix);
        const std::string path = w[2], target = w[3];
        const double degrees = w.size() == 5 ? ParseNumber(w[4], "DEGREES") : 1.0;
        // The default of 1 degree passes this test, so w[4] is read for the message only when a
        // fifth word was given. At 180 every heading is accepted, as no difference can be larger.
        if (degrees <= 0 || degrees > 180)
            throw std::runtime_error("DEGREES must be more than 0 and at most 180, not " + w[4]);
        return [path, target, degrees] { return CheckFacing(path, target, degrees); };
    }
    if (what == "still") {
        need(3, "still PATH");
        const std::string path = w[2];
        return [path] {
            auto* body = ScriptObject(path)->GetComponent<Rigidbody>();
            if (!body) throw std::runtime_error(path + ": has no Rigidbody");
            const Vector3 v = body->velocity();
            // Vertical motion counts here, unlike in the distance and facing checks, so a body
            // falling straight down is not still.
            const double speed = std::sqrt(double(v.x) * v.x + double(v.y) * v.y + double(v.z) * v.z);
            if (speed < kStillSpeed) return std::string();
            char found[48];
            std::snprintf(found, sizeof found, "%.2f m/s", speed);
            return Mismatch(path + " standing still", found);
        };
    }
    if (what == "near" || what == "far") {
        need(5, what + " PATH TARGET METRES");
        const std::string path = w[2], target = w[3];
        const double metres = ParseNumber(w[4], "METRES");
        // Zero is allowed: near then asks for the same spot seen from above, and far holds
        // wherever the two are.
        if (metres < 0) throw std::runtime_error("METRES must not be negative, not " + w[4]);
        const bool near = what == "near";
        return [path, target, metres, near] { return CheckDistance(path, target, metres, near); };
    }
    if (what == "prefs-int") {
        need(4, "prefs-int KEY V");
        const std::string key = w[2], shown = w[3];
        const int want = ParseInt(w[3], "V");
        return [key, shown, want] {
            // Read as the game reads it: an absent key is 0.
            const int found = Prefs::GetInt(key, 0);
            if (found == want) return std::string();
            // The note separates a stored 0 from an absent key, which would otherwise look alike
            // in the message. An expected 0 passes in both cases.
            return Mismatch(key + " = " + shown, std::to_string(found) + (Prefs::HasKey(key) ? "" : " (no such key)"));
        };
    }
    if (what == "prefs-string") {
        need(4, "prefs-string KEY \"V\"");
        const std::string key = w[2], want = w[3];
        return [key, want] {
            const std::string found = Prefs::GetString(key, "");
            if (found == want) return std::string();
            return Mismatch(key + " = " + ShowJson(want),
                            ShowJson(found) + (Prefs::HasKey(key) ? "" : " (no such key)"));
        };
    }
    if (what == "scene") {
        need(3, "scene NAME");
        const std::string want = w[2];
        return [want] {
            const std::string found = Scenes::ActiveName();
            return found == want ? std::string() : Mismatch("scene " + want, found);
        };
    }
    if (what == "log") {
        need(3, "log \"TEXT\"");
        const std::string want = w[2];
        // The log is captured by reference, so lines that arrive after parsing count too.
        return [&log, want] {
            return log.Contains(want) ? std::string() : Mismatch("a log line " + ShowJson(want), "none");
        };
    }
    if (what == "analytics") {
        if (w.size() < 3) throw std::runtime_error("usage: " + cmd + " analytics NAME..." + at.suffix);
        const std::vector<std::string> names(w.begin() + 2, w.end());
        return [&game, names] { return CheckAnalytics(game, names); };
    }
    if (what == "timescale") {
        need(3, "timescale X");
        const std::string shown = w[2];
        const double want = ParseNumber(w[2], "X");
        return [shown, want] {
            // The small tolerance allows for decimals such as 0.1 that have no exact binary form.
            if (std::fabs(Time::timeScale() - want) <= 1e-6) return std::string();
            return Mismatch("time scale " + shown, std::to_string(Time::timeScale()));
        };
    }
    throw std::runtime_error("unknown " + std::string(cmd == "wait" ? "condition " : "expectation ") + what);
}

}  // namespace wt
