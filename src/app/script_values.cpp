/*
 * Converts script words to typed values, and compares and prints JSON. The parsers accept a word
 * only when the whole of it is used, and throw a message quoting it otherwise.
 */
#include "app/script_values.h"

#include "app/script_path.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace wt {

using Json = nlohmann::json;

// Indent -1 keeps it on one line; the default error handler would throw on invalid UTF-8.
std::string ShowJson(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool SameJsonValue(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        const double x = a.get<double>(), y = b.get<double>();
        // The tolerance grows with b but never drops below 0.0001: against 2000 it is 0.2, so
        // 2000.1 matches.
        return std::fabs(x - y) <= 1e-4 * std::max(1.0, std::fabs(y));
    }
    if (a.is_array() && b.is_array()) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameJsonValue(a[i], b[i])) return false;
        return true;
    }
    if (a.is_object() && b.is_object()) {
        if (a.size() != b.size()) return false;
        // With equal sizes, finding each key of a in b proves the key sets equal. contains comes
        // first because a const object must not be indexed by a missing key.
        for (auto& [k, v] : a.items())
            if (!b.contains(k) || !SameJsonValue(v, b[k])) return false;
        return true;
    }
    // Strings, flags, nulls and mixed kinds must match exactly: "1" is not 1.
    return a == b;
}

long ParseCount(const std::string& text, const char* what) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // Catches trailing text ("12x") and overflow as well as negatives.
    if (ec != std::errc() || end != text.data() + text.size() || v < 0)
        throw std::runtime_error(std::string(what) + " must be a whole number of 0 or more, not \"" + text + "\"");
    return v;
}

double ParseNumber(const std::string& text, const char* what) {
    try {
        size_t used = 0;
        double v = std::stod(text, &used);
        // stod accepts "inf", "nan" and the front of "1.5s"; this refuses them.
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

GameObject* ScriptObject(const std::string& path) {
    PathTarget t = ResolveScriptPath(path);
    // A component path passes and yields its owner.
    if (t.isValue) throw std::runtime_error(path + ": is a value, not an object");
    return t.object;
}

}  // namespace wt
