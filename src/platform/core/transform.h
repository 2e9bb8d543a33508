#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"

#include <memory>
#include <string_view>
#include <vector>

namespace wt {

// Position, rotation and scale relative to the parent, and the hierarchy.
// A transform's object owns its children.
class Transform : public Component {
public:
    Vector3 localPosition{0.f};
    Quaternion localRotation = IdentityRotation();
    Vector3 localScale{1.f};

    Vector3 position() const;
    void SetPosition(const Vector3& world);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& world);
    Vector3 eulerAngles() const { return EulerFromQuaternion(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(QuaternionFromEuler(degrees)); }
    Vector3 localEulerAngles() const { return EulerFromQuaternion(localRotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { localRotation = QuaternionFromEuler(degrees); }
    Vector3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
    Vector3 right() const { return rotation() * Vector3(1, 0, 0); }
    Vector3 up() const { return rotation() * Vector3(0, 1, 0); }

    Transform* parent() const { return parent_; }
    Transform* root() const;
    // With keepWorldPose the object stays where it is on screen; without it
    // the local values are kept and it moves with the new parent.
    void SetParent(Transform* newParent, bool keepWorldPose = true);
    size_t childCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const;
    // A child by relative path ("Panel/Button"), including inactive ones.
    Transform* Find(std::string_view relativePath) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class Engine;
    Transform* parent_ = nullptr;
    std::vector<std::shared_ptr<GameObject>> children_;
};

}  // namespace wt
