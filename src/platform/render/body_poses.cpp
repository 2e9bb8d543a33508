/*
 * Keeps the last two fixed-step poses of each body and blends between them for drawing. Asking for
 * a drawn matrix or pose finds the body through BodyOf, which starts tracking it on first sight;
 * AfterFixedStep then records its poses. Until two steps are recorded, or when the body has moved
 * since the last one, the current transform is used unchanged.
 */
#include "platform/render/body_poses.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace wt {
namespace {

bool IsBody(const GameObject& go) {
    static const TypeDesc* rigidbody = TypeRegistry::Get().Find("Rigidbody");
    // Looked up again while null, so a type registered after the first call is still found.
    if (!rigidbody) rigidbody = TypeRegistry::Get().Find("Rigidbody");
    if (!rigidbody) return false;
    for (const auto& c : go.components())
        if (DescOf(*c) == rigidbody && c->enabled()) return true;
    return false;
}

}  // namespace

void BodyPoses::AfterFixedStep() {
    for (auto& [key, t] : tracks_) {
        GameObject* go = t.body.Get();
        if (!go) continue;
        t.previous = t.last;
        t.last = {go->transform()->position(), go->transform()->rotation()};
        // After one step, previous is still the default pose; blending waits for the second so
        // that a body does not streak in from the origin.
        if (t.steps < 2) ++t.steps;
    }
}

GameObject* BodyPoses::BodyOf(GameObject& go) {
    for (Transform* t = go.transform(); t; t = t->parent()) {
        GameObject* g = t->gameObject();
        if (auto it = tracks_.find(g); it != tracks_.end()) {
            // Keys are raw addresses, which a new object can reuse; the Ref tells whether the
            // entry still belongs to this one.
            if (it->second.body.Get() == g) return g;
            tracks_.erase(it);  // a new object where a destroyed body was
        }
        if (IsBody(*g)) {
            tracks_[g] = Track{Ref<GameObject>(g), {}, {}, 0};
            return g;
        }
    }
    return nullptr;
}

bool BodyPoses::Blended(GameObject& body, float alpha, Pose& out) {
    auto it = tracks_.find(&body);
    if (it == tracks_.end() || it->second.steps < 2) return false;
    const Track& t = it->second;
    const Transform& tr = *body.transform();
    // An exact comparison is intended: any move since the last step, however small, turns blending
    // off.
    if (tr.position() != t.last.position || tr.rotation() != t.last.rotation) return false;
    // From x = 1 to x = 1.2, an alpha of 0.25 draws the body at 1.05.
    out.position = glm::mix(t.previous.position, t.last.position, alpha);
    out.rotation = glm::slerp(t.previous.rotation, t.last.rotation, alpha);
    return true;
}

glm::mat4 BodyPoses::DrawnMatrix(GameObject& go, float alpha) {
    const glm::mat4 now = go.transform()->localToWorldMatrix();
    GameObject* body = BodyOf(go);
    Pose p;
    if (!body || !Blended(*body, alpha, p)) return now;
    const Transform& bt = *body->transform();
    const glm::mat4 bodyNow = glm::translate(glm::mat4(1.f), bt.position()) * glm::mat4_cast(bt.rotation());
    const glm::mat4 bodyDrawn = glm::translate(glm::mat4(1.f), p.position) * glm::mat4_cast(p.rotation);
    // Undoing the body's current pose leaves the object's offset from it, scale included, which is
    // then placed at the blended pose. For that to cancel, bodyNow holds no scale.
    return bodyDrawn * glm::inverse(bodyNow) * now;
}

void BodyPoses::DrawnPose(GameObject& go, float alpha, Vector3& position, Quaternion& rotation) {
    position = go.transform()->position();
    rotation = go.transform()->rotation();
    GameObject* body = BodyOf(go);
    Pose p;
    if (!body || !Blended(*body, alpha, p)) return;
    // The object's offset from its body, carried along with the body's blended pose.
    const Transform& bt = *body->transform();
    const Quaternion toLocal = glm::inverse(bt.rotation());
    position = p.position + p.rotation * (toLocal * (position - bt.position()));
    rotation = p.rotation * (toLocal * rotation);
}

void BodyPoses::Prune() {
    // Tests the Ref and never follows the key, which may point to a destroyed object.
    std::erase_if(tracks_, [](const auto& kv) { return !kv.second.body.Get(); });
}

}  // namespace wt
