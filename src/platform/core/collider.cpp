/*
 * Passes trigger and collision events on to the components of both objects involved. Each Deliver
 * function goes through ToEveryComponent once per side, a's components first, and hands each
 * handler the other side's collider.
 */
#include "platform/core/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/reflection.h"

namespace wt {
namespace {

// Does nothing when the collider has no live object. Components added by a handler miss this
// event, and one destroyed by an earlier handler is skipped.
template <class F>
void ToEveryComponent(Collider& self, F&& call) {
    GameObject* go = self.gameObject();
    if (!go || !go->IsAlive()) return;
    // A handler may add or remove components; walk a copy.
    auto components = go->components();
    for (auto& c : components)
        if (c->IsAlive()) call(*c);
}

}  // namespace

void Collider::Describe(TypeInfo<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger); }

namespace {

void DeliverToBoth(Collider& a, Collider& b, void (Component::*handler)(Collider&)) {
    Ref<Collider> ra(&a), rb(&b);
    // Either side may be destroyed by what the other side's handlers do.
    ToEveryComponent(a, [&](Component& c) {
        // Checked again before each handler, so a's remaining components are not called once b is
        // gone.
        if (rb) (c.*handler)(*rb);
    });
    // When a's own handlers destroyed a, b's components hear nothing.
    if (ra)
        ToEveryComponent(b, [&](Component& c) {
            if (ra) (c.*handler)(*ra);
        });
}

}  // namespace

void DeliverTriggerEnter(Collider& a, Collider& b) { DeliverToBoth(a, b, &Component::OnTriggerEnter); }
void DeliverTriggerStay(Collider& a, Collider& b) { DeliverToBoth(a, b, &Component::OnTriggerStay); }
void DeliverTriggerExit(Collider& a, Collider& b) { DeliverToBoth(a, b, &Component::OnTriggerExit); }

void DeliverCollisionEnter(Collider& a, Collider& b, const Vector3& point, const Vector3& relativeVelocity) {
    // Each side gets the velocity from its own view: if a is told (0, 0, 3), b is told (0, 0, -3).
    Collision toA{Ref<Collider>(&b), Ref<GameObject>(b.gameObject()), point, relativeVelocity};
    Collision toB{Ref<Collider>(&a), Ref<GameObject>(a.gameObject()), point, -relativeVelocity};
    ToEveryComponent(a, [&](Component& c) { c.OnCollisionEnter(toA); });
    ToEveryComponent(b, [&](Component& c) { c.OnCollisionEnter(toB); });
}

}  // namespace wt
