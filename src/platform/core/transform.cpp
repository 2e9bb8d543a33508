/*
 * Keeps a pose relative to the parent and works out world values on demand by walking up the
 * parent_ links. Nothing is cached, so a change to an ancestor shows in the next query, and the
 * cost grows with depth. World setters convert into the parent's space and store only local
 * values. Reparenting and reordering also edit the lists of shared pointers that hold the objects.
 */
#include "platform/core/transform.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace wt {

// Scale applies first, then rotation, then offset. With scale 2, no rotation and offset (1,0,0),
// the point (1,0,0) lands at (3,0,0).
glm::mat4 Transform::localToWorldMatrix() const {
    glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition) * glm::mat4_cast(localRotation) *
                      glm::scale(glm::mat4(1.f), localScale);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Vector3 Transform::position() const {
    // Applying each parent's scale, rotation and offset in turn is the matrix
    // product for a point, without building the matrices.
    Vector3 p = localPosition;
    // Starts at the parent: an object's own scale and rotation do not move its origin.
    for (const Transform* t = parent_; t; t = t->parent_) p = t->localRotation * (t->localScale * p) + t->localPosition;
    return p;
}

void Transform::SetPosition(const Vector3& world) {
    localPosition = parent_ ? Vector3(parent_->worldToLocalMatrix() * glm::vec4(world, 1.f)) : world;
}

Quaternion Transform::rotation() const {
    Quaternion r = localRotation;
    // Ancestors multiply on the left, so the outermost rotation is applied last. Scale plays no
    // part.
    for (const Transform* t = parent_; t; t = t->parent_) r = t->localRotation * r;
    return r;
}

void Transform::SetRotation(const Quaternion& world) {
    // Solves parent * local = world for local. Normalizing keeps rounding errors from building up
    // in the stored rotation.
    localRotation = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}

// A product per axis that ignores rotation, so it is only an approximation when a rotated child
// sits under an unevenly scaled parent.
Vector3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vector3 Transform::TransformPoint(const Vector3& local) const {
    Vector3 p = local;
    // Starts at this transform, unlike position(), because a local point is subject to the
    // object's own scale and rotation.
    for (const Transform* t = this; t; t = t->parent_) p = t->localRotation * (t->localScale * p) + t->localPosition;
    return p;
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// A transform counts as its own child here, which lets SetParent refuse an object as its own
// parent. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPose) {
    GameObject* go = gameObject();
    if (newParent == parent_) return;
    // A cycle would make every walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("cannot parent {} under its own child {}", go->name, newParent->gameObject()->name);
        return;
    }
    // The world pose is read while the old parent is still linked, since detaching changes what
    // these calls return.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = go->scene();

    // This pointer keeps the object alive while it is in no list, up to the Refresh at the end.
    std::shared_ptr<GameObject> self = Lifecycle::Detach(*go);
    if (newParent) {
        newParent->children_.push_back(self);
        parent_ = newParent;
        Lifecycle::SetScene(*go, newParent->gameObject()->scene());
    } else {
        // An object without a new parent becomes a root of the scene it was in, or else of the
        // active scene. With no engine either, it joins no root list.
        Scene* target = scene ? scene : (Engine::Current() ? &Engine::Get().activeScene() : nullptr);
        if (target) Lifecycle::AddRoot(*target, self);
    }
    if (keepWorldPose) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // World scale 6 under a parent scale of 2 gives local scale 3. On an axis where the
        // parent's scale is 0, the world value is stored as it is, to avoid dividing by zero.
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1.f);
        for (int i = 0; i < 3; ++i)
            localScale[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    Lifecycle::Refresh(*go);
}

Transform* Transform::GetChild(size_t index) const {
    return index < children_.size() ? children_[index]->transform() : nullptr;
}

Transform* Transform::Find(std::string_view relativePath) const {
    const Transform* t = this;
    // Each part takes the first child of that name and does not go back: with two children called
    // A, "A/B" fails if only the second has a B.
    for (std::string_view part : SplitPath(relativePath)) {
        const Transform* next = nullptr;
        for (auto& c : t->children_)
            if (c->name == part) {
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// Roots are counted in their scene's root list. The result is also 0 when the object is in no
// list.
int Transform::GetSiblingIndex() const {
    const GameObject* go = gameObject();
    const std::vector<std::shared_ptr<GameObject>>* list = parent_       ? &parent_->children_
                                                           : go->scene() ? &go->scene()->roots()
                                                                         : nullptr;
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    std::vector<std::shared_ptr<GameObject>>* list = parent_       ? &parent_->children_
                                                     : go->scene() ? &go->scene()->roots_
                                                                   : nullptr;
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [&](auto& p) { return p.get() == go; });
    if (it == list->end()) return;
    // Holds the object while it is out of the list, as erasing could drop the last reference.
    std::shared_ptr<GameObject> self = *it;
    list->erase(it);
    // The index refers to the list without this object: moving A to 2 in A, B, C gives B, C, A.
    // Values out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, self);
}

}  // namespace wt
