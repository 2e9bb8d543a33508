#pragma once
// What field traits ask of a JSON value, behind plain calls: the full JSON
// header is most of a small file's compile time, and every file that
// describes a component type reaches these traits. Files that build or
// inspect JSON values themselves include <nlohmann/json.hpp>.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

namespace wt {

using Json = nlohmann::json;

std::string JsonTypeName(const Json& j);
[[noreturn]] void ThrowFieldType(const char* expected, const Json& got);
// A number as a float; one beyond a float's range is refused rather than turned into infinity.
float JsonFloat(const Json& j);
std::string JsonDump(const Json& j);
bool JsonIsNull(const Json& j);
// The text held, or null when `j` is not a text.
const std::string* JsonText(const Json& j);
// The length of a list; anything else is refused as not `expected`.
size_t JsonListSize(const Json& j, const char* expected);
const Json& JsonItem(const Json& j, size_t i);
// `n` numbers from a list of exactly `n`; anything else is refused as not `expected`.
void JsonReadFloats(const Json& j, float* v, size_t n, const char* expected);

void JsonSetNull(Json& out);
void JsonSetText(Json& out, std::string text);
void JsonSetInt(Json& out, int64_t v);
void JsonSetFloat(Json& out, float v);
void JsonSetBool(Json& out, bool v);
void JsonSetList(Json& out);
// Appends a null item to the list `list` and returns it for filling.
Json& JsonAppend(Json& list);
void JsonWriteFloats(Json& out, const float* v, size_t n);

// Enum fields: each name with its value.
struct EnumName {
    const char* name;
    int64_t value;
};
int64_t EnumFromJson(const Json& j, const EnumName* names, size_t count);
void EnumToJson(Json& out, int64_t value, const EnumName* names, size_t count);

}  // namespace wt
