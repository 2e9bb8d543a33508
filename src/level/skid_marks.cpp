/*
 * Feeds each wheel's road contact into a SkidTrail after the frame's Update calls, and redraws the
 * marks when something was laid. The trail is created on the first simulated frame, the object
 * that draws it on the first strip.
 */
#include "level/skid_marks.h"

#include "level/skid_trail.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/vehicle/vehicle_controller.h"
#include "platform/vehicle/wheeled_body.h"

#include <cmath>

namespace wt {
namespace {

constexpr float kHardBrake = 0.9f;
constexpr float kHardStopKmh = 25;

}  // namespace

// Defined here because the header only forward-declares SkidTrail, and deleting it through
// unique_ptr needs the full type.
SkidMarks::SkidMarks() = default;
SkidMarks::~SkidMarks() = default;

void SkidMarks::Describe(TypeInfo<SkidMarks>& t) {
    t.Field("slip", &SkidMarks::slip).Field("color", &SkidMarks::color);
}

size_t SkidMarks::strips() const { return trail_ ? trail_->strips() : 0; }

void SkidMarks::LateUpdate() {
    const auto* body = gameObject()->GetComponent<WheeledBody>();
    if (!body || !body->IsSimulated()) return;
    if (!trail_) trail_ = std::make_unique<SkidTrail>(body->wheels.size());
    // A full stop from speed marks the road too, the tyres working at their limit under the anti-lock.
    const auto* driven = dynamic_cast<const VehicleController*>(body);
    // The absolute speed lets reversing count too: -30 km/h passes, exactly 25 does not.
    const bool hardStop = driven && driven->brakeInput > kHardBrake && std::fabs(body->speedKmh()) > kHardStopKmh;
    bool laid = false;
    const Transform& t = *transform();
    for (size_t i = 0; i < body->wheels.size(); ++i) {
        const VehicleWheel& w = body->wheels[i];
        // Where the tyre meets the road: below its hub, the spring's length and the wheel's radius down.
        const Vector3 hub = t.TransformPoint(w.position);
        const Vector3 contact = hub - t.up() * (body->SuspensionLength(i) + w.radius);
        const bool marking = hardStop || body->WheelSlip(i) > slip;
        // Step stands left of the || so it runs for each wheel, including those not marking; the
        // other way round, the first laid strip would skip the remaining wheels.
        laid = trail_->Step(i, contact, body->IsGrounded(i) && marking) || laid;
    }
    if (!laid) return;
    GameObject* marks = marks_.Get();
    // If the drawing object is gone, a new one takes over and gets the trail's whole mesh, earlier
    // strips included.
    if (!marks) {
        marks = CreateGameObject("Skid marks " + gameObject()->name);
        marks_ = Ref<GameObject>(marks);
    }
    auto* r = marks->GetComponent<MeshRenderer>();
    if (!r) {
        r = marks->AddComponent<MeshRenderer>();
        r->castShadows = false;
    }
    r->SetCustomMesh(std::make_shared<const MeshData>(trail_->Mesh(color)));
}

}  // namespace wt
