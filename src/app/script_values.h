#pragma once
// The values of script words: counts, numbers, flags, and JSON as dump prints it.
#include <nlohmann/json.hpp>

#include <string>

namespace wt {

class GameObject;

// One line of JSON, invalid UTF-8 replaced.
std::string ShowJson(const nlohmann::json& j);
// Numbers within a small tolerance, lists and objects member by member.
bool SameJsonValue(const nlohmann::json& a, const nlohmann::json& b);

// Each throws std::runtime_error naming `what` and the text.
long ParseCount(const std::string& text, const char* what);     // a whole number of 0 or more
double ParseNumber(const std::string& text, const char* what);  // finite
int ParseInt(const std::string& text, const char* what);
bool ParseBool(const std::string& text);  // true or false

// The object at a script path; throws when the path names no object.
GameObject* ScriptObject(const std::string& path);

}  // namespace wt
