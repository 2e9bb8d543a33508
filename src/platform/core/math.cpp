/*
 * Converts rotations between Euler degrees and quaternions, and colours between hex text and
 * floats. The two rotation functions are inverses built on one axis order, so a change to either
 * needs the matching change in the other.
 */
#include "platform/core/math.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace wt {
namespace {

float Wrap360(float deg) {
    // fmod keeps the sign: -450 gives -90, which becomes 270.
    float r = std::fmod(deg, 360.f);
    if (r < 0) r += 360.f;
    // Rounding noise close to a full turn reads better as 0.
    if (r > 359.9995f) r = 0;
    return r;
}

}  // namespace

Quaternion QuaternionFromEuler(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    const Quaternion qx = glm::angleAxis(r.x, Vector3(1, 0, 0));
    const Quaternion qy = glm::angleAxis(r.y, Vector3(0, 1, 0));
    const Quaternion qz = glm::angleAxis(r.z, Vector3(0, 0, 1));
    // The rightmost factor acts first: Z, then X, then Y.
    return glm::normalize(qy * qx * qz);
}

Vector3 EulerFromQuaternion(const Quaternion& qIn) {
    // Inverse of qy * qx * qz: the rotation matrix's third column and second row give x and y.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]
    const float sinX = -m[2][1];
    float x, y, z;
    // Reached within about 0.26 degrees of straight up or down, where y and z turn about the same
    // axis and cannot be told apart.
    if (std::fabs(sinX) > 0.99999f) {
        // Gimbal lock: fold z into y.
        x = std::copysign(glm::half_pi<float>(), sinX);
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    } else {
        x = std::asin(glm::clamp(sinX, -1.f, 1.f));
        // The cosine of x scales both arguments and is positive here, so it cancels. Angles of
        // (100, 0, 0) come back as the equal rotation (80, 180, 180).
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

bool ParseColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Checked before out is written, so a failed parse leaves it unchanged.
    for (size_t i = 1; i < text.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) return false;
    auto byte = [&](size_t i) { return std::strtol(text.substr(i, 2).c_str(), nullptr, 16) / 255.f; };
    out.r = byte(1);
    out.g = byte(3);
    out.b = byte(5);
    out.a = text.size() == 9 ? byte(7) : 1.f;
    return true;
}

std::string FormatColor(const Color& c) {
    // Rounding restores the parsed byte: "80" is 128, stored as 128/255, and returns as 128.
    auto b = [](float v) { return static_cast<int>(std::lround(glm::clamp(v, 0.f, 1.f) * 255.f)); };
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", b(c.r), b(c.g), b(c.b), b(c.a));
}

}  // namespace wt
