/*
 * Checks and converts single JSON values on behalf of the field traits. A wrong type or list
 * length is reported through ThrowFieldType, whose FieldError shows the offending value but not
 * where it stood; callers further up add that. The writing calls replace whatever `out` held, and
 * a list is built by JsonSetList followed by one JsonAppend per item.
 */
#include "platform/core/field_json.h"

#include "platform/core/field_error.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace wt {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "an integer";
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a text";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "something else";
    }
}

void ThrowFieldType(const char* expected, const Json& got) {
    std::string shown = got.dump();
    // 37 characters plus three dots make 40, so a long list found where a number belongs cannot
    // flood the message.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    throw FieldError(std::string("expected ") + expected + ", found " + JsonTypeName(got) + " " + shown);
}

float JsonFloat(const Json& j) {
    if (!j.is_number()) ThrowFieldType("a number", j);
    const double v = j.get<double>();
    // Written as a negated test so that NaN, which compares false with everything, is refused too.
    // 1e39 fits a double but not a float and ends here.
    if (!(std::abs(v) <= std::numeric_limits<float>::max())) throw FieldError("number " + j.dump() + " out of range");
    return static_cast<float>(v);
}

std::string JsonDump(const Json& j) { return j.dump(); }

bool JsonIsNull(const Json& j) { return j.is_null(); }

// The pointer reaches into `j` itself, so it holds only while `j` lives and keeps its text.
const std::string* JsonText(const Json& j) { return j.is_string() ? j.get_ptr<const std::string*>() : nullptr; }

size_t JsonListSize(const Json& j, const char* expected) {
    if (!j.is_array()) ThrowFieldType(expected, j);
    return j.size();
}

const Json& JsonItem(const Json& j, size_t i) { return j.at(i); }

void JsonReadFloats(const Json& j, float* v, size_t n, const char* expected) {
    // The length is checked before anything is written, but a bad item later on throws with the
    // earlier entries of `v` already filled.
    if (!j.is_array() || j.size() != n) ThrowFieldType(expected, j);
    for (size_t i = 0; i < n; ++i) v[i] = JsonFloat(j[i]);
}

void JsonSetNull(Json& out) { out = nullptr; }
void JsonSetText(Json& out, std::string text) { out = std::move(text); }
void JsonSetInt(Json& out, int64_t v) { out = v; }
void JsonSetFloat(Json& out, float v) { out = v; }
void JsonSetBool(Json& out, bool v) { out = v; }
void JsonSetList(Json& out) { out = Json::array(); }

Json& JsonAppend(Json& list) {
    // The returned reference points into the list's own storage, which the next append may move:
    // fill one item before adding another.
    list.push_back(nullptr);
    return list.back();
}

void JsonWriteFloats(Json& out, const float* v, size_t n) {
    out = Json::array();
    for (size_t i = 0; i < n; ++i) out.push_back(v[i]);
}

int64_t EnumFromJson(const Json& j, const EnumName* names, size_t count) {
    if (j.is_string()) {
        for (size_t i = 0; i < count; ++i)
            if (j.get<std::string>() == names[i].name) return names[i].value;
        std::string list;
        for (size_t i = 0; i < count; ++i) list += std::string(list.empty() ? "" : ", ") + names[i].name;
        throw FieldError("unknown value " + j.dump() + " (expected one of " + list + ")");
    }
    // A number has to be one of the listed values. 2.0 counts as a float, not an integer, and
    // falls through to the type error.
    if (j.is_number_integer()) {
        for (size_t i = 0; i < count; ++i)
            if (names[i].value == j.get<int64_t>()) return names[i].value;
        throw FieldError("unknown value " + j.dump());
    }
    ThrowFieldType("a name", j);
}

// Where two names share a value, the first in the table is written. A value without a name is
// written as its number.
void EnumToJson(Json& out, int64_t value, const EnumName* names, size_t count) {
    for (size_t i = 0; i < count; ++i)
        if (names[i].value == value) {
            out = names[i].name;
            return;
        }
    out = value;
}

}  // namespace wt
