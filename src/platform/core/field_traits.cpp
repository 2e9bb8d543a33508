/*
 * Turns scene data into rotations and colours, and words the error for a value of the wrong type.
 * Both readers accept several spellings, told apart by JSON type or list length, and check every
 * element of a list before using it. Written out, a rotation takes the three-angle form whichever
 * form it was read from.
 */
#include "platform/core/field_traits.h"

namespace wt {

std::string JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null: return "null";
        case Json::value_t::boolean: return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned: return "an integer";
        case Json::value_t::number_float: return "a number";
        case Json::value_t::string: return "a text";
        case Json::value_t::array: return "a list";
        case Json::value_t::object: return "an object";
        default: return "something else";
    }
}

void ThrowFieldType(const char* expected, const Json& got) {
    std::string shown = got.dump();
    // Keeps messages short: 37 characters plus three dots make 40, the longest text shown whole.
    if (shown.size() > 40) shown = shown.substr(0, 37) + "...";
    throw FieldError(std::string("expected ") + expected + ", found " + JsonTypeName(got) + " " + shown);
}

void FieldTraits<Quaternion>::FromJson(Quaternion& q, const Json& j, FieldLoader&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowFieldType("Euler degrees [x, y, z] or [x, y, z, w]", j);
    for (auto& e : j)
        if (!e.is_number()) ThrowFieldType("a number", e);
    if (j.size() == 3) {
        q = QuaternionFromEuler({j[0].get<float>(), j[1].get<float>(), j[2].get<float>()});
    } else {
        // The data lists x, y, z, w, but this constructor takes w first.
        Quaternion raw(j[3].get<float>(), j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
        // A length near 0 has no direction to normalise. Other lengths are scaled: [0, 0, 0, 2]
        // becomes the identity.
        if (glm::length(raw) < 1e-6f) throw FieldError("quaternion of length 0");
        q = glm::normalize(raw);
    }
}

Json FieldTraits<Quaternion>::ToJson(const Quaternion& q) {
    Vector3 e = EulerFromQuaternion(q);
    return Json::array({e.x, e.y, e.z});
}

void FieldTraits<Color>::FromJson(Color& c, const Json& j, FieldLoader&) {
    if (j.is_string()) {
        if (!ParseColor(j.get<std::string>(), c)) throw FieldError("colour " + j.dump() + " is not #rrggbb or #rrggbbaa");
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowFieldType("\"#rrggbb\" or [r, g, b, a]", j);
    for (auto& e : j)
        if (!e.is_number()) ThrowFieldType("a number", e);
    // Three entries mean opaque: [1, 0, 0] gets a fourth value of 1.
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.f};
}

}  // namespace wt
