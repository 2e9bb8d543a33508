/*
 * Converts the field kinds that accept several spellings or need a range check: integers,
 * booleans, quaternions and colours. Each FromJson tests the shape of the value before touching
 * its items and throws FieldError on a bad one. Quaternions are read in two forms but written in
 * one, so saving can change how a value is spelled.
 */
#include "platform/core/field_traits.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace wt {

void FieldTraits<int>::FromJson(int& v, const Json& j, FieldLoader&) {
    constexpr auto low = std::numeric_limits<int>::min(), high = std::numeric_limits<int>::max();
    const auto outOfRange = [&] { return FieldError("integer " + j.dump() + " out of range"); };
    // Tested first because is_number_integer is also true for unsigned values: read as int64_t,
    // 18446744073709551615 would become -1 and pass the range check.
    if (j.is_number_unsigned()) {
        if (j.get<uint64_t>() > static_cast<uint64_t>(high)) throw outOfRange();
        v = static_cast<int>(j.get<uint64_t>());
    } else if (j.is_number_integer()) {
        const auto x = j.get<int64_t>();
        if (x < low || x > high) throw outOfRange();
        v = static_cast<int>(x);
    } else if (j.is_number_float() && std::floor(j.get<double>()) == j.get<double>()) {
        // Checked as a double: converting one beyond an int's range is undefined.
        const double x = j.get<double>();
        if (x < low || x > high) throw outOfRange();
        v = static_cast<int>(x);
    } else {
        // Whole floats such as 3.0 were accepted above; 3.5 arrives here.
        ThrowFieldType("an integer", j);
    }
}

void FieldTraits<bool>::FromJson(bool& v, const Json& j, FieldLoader&) {
    if (!j.is_boolean()) ThrowFieldType("true or false", j);
    v = j.get<bool>();
}

void FieldTraits<Quaternion>::FromJson(Quaternion& q, const Json& j, FieldLoader&) {
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowFieldType("Euler degrees [x, y, z] or [x, y, z, w]", j);
    float e[4] = {};
    for (size_t i = 0; i < j.size(); ++i) e[i] = JsonFloat(j[i]);
    if (j.size() == 3) {
        q = QuaternionFromEuler({e[0], e[1], e[2]});
    } else {
        // Its length in doubles: in floats, one of large parts overflows and it normalises to nothing.
        const glm::dquat raw(e[3], e[0], e[1], e[2]);
        // The data puts w last but the constructor takes it first. [0, 0, 0, 2] has length 2 and
        // becomes the identity.
        const double length = glm::length(raw);
        if (length < 1e-6) throw FieldError("quaternion of length 0");
        q = Quaternion(raw / length);
    }
}

void FieldTraits<Quaternion>::ToJson(const Quaternion& q, Json& out) {
    Vector3 e = EulerFromQuaternion(q);
    out = Json::array({e.x, e.y, e.z});
}

void FieldTraits<Color>::FromJson(Color& c, const Json& j, FieldLoader&) {
    if (j.is_string()) {
        if (!ParseColor(j.get<std::string>(), c))
            throw FieldError("colour " + j.dump() + " is not #rrggbb or #rrggbbaa");
        return;
    }
    if (!j.is_array() || (j.size() != 3 && j.size() != 4)) ThrowFieldType("\"#rrggbb\" or [r, g, b, a]", j);
    // Three numbers give an opaque colour: [1, 0.5, 0] gets alpha 1. Values outside 0..1 are not
    // refused here.
    c = {JsonFloat(j[0]), JsonFloat(j[1]), JsonFloat(j[2]), j.size() == 4 ? JsonFloat(j[3]) : 1.f};
}

}  // namespace wt
