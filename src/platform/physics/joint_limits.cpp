/*
 * Reads and writes a soft joint limit as a JSON object with three named numbers, rejecting unknown
 * keys.
 */
#include "platform/physics/joint_limits.h"

#include <nlohmann/json.hpp>

namespace wt {

void FieldTraits<SoftJointLimit>::FromJson(SoftJointLimit& v, const Json& j, FieldLoader& l) {
    if (!j.is_object()) ThrowFieldType("an object {\"limit\", \"bounciness\", \"contactDistance\"}", j);
    // Filled in as a copy, so absent keys keep their current values and an error part-way leaves v
    // untouched.
    SoftJointLimit out = v;
    for (auto& [key, value] : j.items()) {
        float* target = key == "limit"             ? &out.limit
                        : key == "bounciness"      ? &out.bounciness
                        : key == "contactDistance" ? &out.contactDistance
                                                   : nullptr;
        if (!target) throw FieldError("unknown key \"" + key + "\" (expected limit, bounciness, contactDistance)");
        try {
            FieldTraits<float>::FromJson(*target, value, l);
        } catch (const FieldError& e) {
            // Rethrown with the key in front, so the message says which of the three numbers was
            // wrong.
            throw FieldError(key + ": " + e.what());
        }
    }
    v = out;
}

void FieldTraits<SoftJointLimit>::ToJson(const SoftJointLimit& v, Json& out) {
    out = Json{{"limit", v.limit}, {"bounciness", v.bounciness}, {"contactDistance", v.contactDistance}};
}

}  // namespace wt
