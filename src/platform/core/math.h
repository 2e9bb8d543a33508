#pragma once
// Vectors, rotations and colours as the game uses them. Y is up, Z forward;
// Euler angles are degrees applied Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace wt {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

Quaternion QuaternionFromEuler(const Vector3& degrees);
Vector3 EulerFromQuaternion(const Quaternion& q);  // each angle in [0, 360)
inline Quaternion IdentityRotation() { return Quaternion(1, 0, 0, 0); }

// "#rrggbb" or "#rrggbbaa"; false when the text is not one of those.
bool ParseColor(const std::string& text, Color& out);
std::string FormatColor(const Color& c);

}  // namespace wt
