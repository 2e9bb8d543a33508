#include "platform/vehicle/wheel_set.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/physics/bullet_bridge.h"
#include "platform/vehicle/ray_box.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#endif
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#include <algorithm>
#include <cmath>

namespace wt {
namespace {

// The springs hang down the body's -Y and the axles point along -X, which
// makes Bullet's forward the body's +Z and a positive steering angle a turn
// towards +X, the body's right.
const btVector3 kSpringDirection(0, -1, 0);
const btVector3 kAxle(-1, 0, 0);

// A spring pushes at most this many times its wheel's share of the weight:
// enough for hard landings, never a launch off a deep compression.
constexpr float kMaxSpringLoad = 6.f;
// A tyre's grip per kilogram is held within these shares of its grip at its
// resting load, however light or heavy it is loaded.
constexpr float kLeastGripShare = 0.6f;
constexpr float kMostGripShare = 1.4f;
// A spinning driven wheel is drawn turning this much faster (rad/s) per unit of slip.
constexpr float kSpinShown = 40.f;
// A tyre that spins or locks pushes with this share of its grip: sliding grips less than rolling.
constexpr float kSlidingGrip = 0.85f;

// The push a tyre passes on, newtons, and how much it slips (0..1): up to its
// grip it passes all; asked for more it spins or locks and slides.
float WithinGrip(float asked, float grip, float& slip) {
    if (!(grip > 0) || std::fabs(asked) <= grip) return asked;
    slip = std::max(slip, std::clamp(1 - grip / std::fabs(asked), 0.f, 1.f));
    return std::copysign(kSlidingGrip * grip, asked);
}

// The nearest entry of the segment into a box, or into the boxes of a
// compound made of boxes only; false for any other shape.
bool HitBoxes(const btVector3& from, const btVector3& to, const btCollisionShape& shape, const btTransform& pose,
              RayBoxHit& nearest) {
    if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE)
        return RayHitsBox(from, to, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), pose, nearest);
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) return false;
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    bool any = false;
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
        const btCollisionShape* child = compound.getChildShape(i);
        if (child->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
        RayBoxHit hit;
        if (RayHitsBox(from, to, static_cast<const btBoxShape*>(child)->getHalfExtentsWithMargin(),
                       pose * compound.getChildTransform(i), hit) &&
            (!any || hit.fraction < nearest.fraction)) {
            nearest = hit;
            any = true;
        }
    }
    return any;
}

}  // namespace

// Wheel rays as the physics bridge casts them (past triggers and the
// vehicle's own bodies), with the hit measured again on the object found:
// Bullet's iterative cast can be a centimetre and more off on a box, and a
// spring reading that noise jitters a parked vehicle. Boxes — the ground,
// roads, decks — are measured exactly; other shapes by Bullet's GJK cast.
class PreciseRaycaster : public btVehicleRaycaster {
public:
    explicit PreciseRaycaster(std::vector<Ref<Rigidbody>> ignore) : rays_(std::move(ignore)) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        void* hit = rays_.castRay(from, to, result);
        if (!hit) return nullptr;
        auto* object = static_cast<btCollisionObject*>(hit);
        if (RayBoxHit box; HitBoxes(from, to, *object->getCollisionShape(), object->getWorldTransform(), box)) {
            result.m_distFraction = box.fraction;
            result.m_hitPointInWorld = from.lerp(to, box.fraction);
            result.m_hitNormalInWorld = box.normal;
            return hit;
        }
        btCollisionWorld::ClosestRayResultCallback exact(from, to);
        exact.m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        const btTransform start(btQuaternion::getIdentity(), from), end(btQuaternion::getIdentity(), to);
        btCollisionWorld::rayTestSingle(start, end, object, object->getCollisionShape(), object->getWorldTransform(),
                                        exact);
        if (exact.hasHit() && !exact.m_hitNormalWorld.fuzzyZero()) {
            result.m_hitPointInWorld = exact.m_hitPointWorld;
            result.m_hitNormalInWorld = exact.m_hitNormalWorld.normalized();
            result.m_distFraction = exact.m_closestHitFraction;
        }
        return hit;
    }

private:
    VehicleRaycaster rays_;
};

// Bullet's raycast vehicle, knowing which component's body it was built on.
class ChassisVehicle : public btRaycastVehicle {
public:
    ChassisVehicle(const btVehicleTuning& tuning, btRigidBody* chassis, btVehicleRaycaster* raycaster,
                   Ref<Rigidbody> owner)
        : btRaycastVehicle(tuning, chassis, raycaster), owner_(std::move(owner)) {}

    // The body it was built on is still that Rigidbody's, in the world and
    // dynamic: never work on a freed, absent or massless (kinematic) body.
    bool Runs() const {
        const Rigidbody* rb = owner_.Get();
        const btRigidBody* body = getRigidBody();
        return rb && BulletBody(*rb) == body && body->getBroadphaseHandle() && !body->isStaticOrKinematicObject() &&
               body->getInvMass() > 0;
    }

private:
    Ref<Rigidbody> owner_;
};

WheelSet::WheelSet() = default;
WheelSet::~WheelSet() { Remove(); }

bool WheelSet::Sync(Rigidbody* rb, const std::vector<VehicleWheel>& wheels) {
    btRigidBody* body = rb && rb->isActiveAndEnabled() ? BulletBody(*rb) : nullptr;
    btDiscreteDynamicsWorld* world = BulletWorld();
    if (vehicle_ && (body != chassis_ || world != world_ || rb != rigidbody_.Get() ||
                     vehicle_->getNumWheels() != static_cast<int>(wheels.size())))
        Remove();
    if (!vehicle_ && body && world && !wheels.empty()) {
        // The vehicle's own bodies (the chassis and any carried below it) are no ground for its wheels.
        std::vector<Ref<Rigidbody>> own;
        for (Rigidbody* b : rb->gameObject()->GetComponentsInChildren<Rigidbody>(true)) own.emplace_back(b);
        raycaster_ = std::make_unique<PreciseRaycaster>(std::move(own));
        const btRaycastVehicle::btVehicleTuning tuning;
        vehicle_ = std::make_unique<ChassisVehicle>(tuning, body, raycaster_.get(), Ref<Rigidbody>(rb));
        vehicle_->setCoordinateSystem(0, 1, 2);
        for (const VehicleWheel& w : wheels)
            vehicle_->addWheel(ToBt(w.position), kSpringDirection, kAxle, w.suspensionRestLength, w.radius, tuning,
                               w.steer);
        vehicle_->resetSuspension();
        world_ = world;
        chassis_ = body;
        rigidbody_ = rb;
    }
    if (!Running()) return false;
    // A resting vehicle must not fall asleep under its own springs.
    if (chassis_->getActivationState() != DISABLE_DEACTIVATION) chassis_->forceActivationState(DISABLE_DEACTIVATION);
    return true;
}

void WheelSet::Remove() {
    if (!vehicle_) return;
    if (Rigidbody* rb = rigidbody_.Get(); rb && BulletBody(*rb) == chassis_ && !chassis_->isKinematicObject())
        chassis_->forceActivationState(ACTIVE_TAG);
    vehicle_.reset();
    raycaster_.reset();
    world_ = nullptr;
    chassis_ = nullptr;
    rigidbody_.Reset();
}

void WheelSet::Step(const Rigidbody& rb, const std::vector<VehicleWheel>& wheels, const WheelTuning& tuning,
                    const WheelCommand& command, float dt) {
    if (!vehicle_) return;
    const int count = vehicle_->getNumWheels();
    const float n = static_cast<float>(count);
    rollSlip_.resize(size_t(count), 0.f);
    float totalLoad = 0;
    for (int i = 0; i < count; ++i)
        if (const btWheelInfo& info = vehicle_->getWheelInfo(i); info.m_raycastInfo.m_isInContact)
            totalLoad += std::max(0.f, info.m_wheelsSuspensionForce);
    // Bullet multiplies spring and damper by the whole body's mass at every
    // wheel; per wheel they are set for its share, so the sag is g / stiffness
    // whatever the mass and the wheel count.
    const float stiffness = std::max(0.f, tuning.suspensionStiffness);
    const float critical = 2 * std::sqrt(stiffness) / n;
    const float weightShare = std::max(rb.mass, 1e-4f) * Gravity() / n;
    const Vector3 scale = rb.transform()->lossyScale();
    const Vector3 com = rb.centerOfMass * scale;

    int driven = 0;
    for (const VehicleWheel& w : wheels) driven += w.drive ? 1 : 0;
    const float engineShare = driven > 0 ? command.engineForce / static_cast<float>(driven) : 0.f;

    for (int i = 0; i < count; ++i) {
        const VehicleWheel& w = wheels[static_cast<size_t>(i)];
        btWheelInfo& info = vehicle_->getWheelInfo(i);
        // The body's Bullet frame sits at its centre of mass.
        info.m_chassisConnectionPointCS = ToBt(w.position * scale - com);
        info.m_wheelsRadius = std::max(w.radius, 1e-3f);
        info.m_suspensionRestLength1 = std::max(w.suspensionRestLength, 0.f);
        // Compressed all the way the wheel sits at its mount, never above it.
        info.m_maxSuspensionTravelCm = info.m_suspensionRestLength1 * 100;
        info.m_suspensionStiffness = stiffness / n;
        info.m_wheelsDampingRelaxation = std::max(0.f, tuning.suspensionDamping) * critical;
        info.m_wheelsDampingCompression = std::max(0.f, tuning.suspensionCompression) * critical;
        // A heavily loaded tyre grips less per kilogram than a lightly loaded one, so
        // weight thrown onto the outer wheels in a bend costs grip overall.
        const float load = std::max(info.m_wheelsSuspensionForce, 1e-3f * weightShare) / weightShare;
        const float perKilogram =
            std::clamp(std::pow(load, -std::clamp(tuning.loadSensitivity, 0.f, 0.5f)), kLeastGripShare, kMostGripShare);
        info.m_frictionSlip = std::max(0.f, tuning.frictionSlip) * perKilogram;
        info.m_rollInfluence = std::clamp(tuning.rollInfluence, 0.f, 1.f);
        info.m_maxSuspensionForce = kMaxSpringLoad * weightShare;
        info.m_bIsFrontWheel = w.steer;
        // Bullet counts a tyre's push along its roll at half in its friction limit, so
        // a tyre could drive or brake with twice the grip it has sideways; here the
        // push along is held to the grip its load gives, beyond which it spins or locks.
        float& slip = rollSlip_[size_t(i)];
        slip = 0;
        const bool touching = info.m_raycastInfo.m_isInContact;
        const float grip = touching ? info.m_frictionSlip * info.m_wheelsSuspensionForce : 0.f;
        const float drive = w.drive ? WithinGrip(engineShare, grip, slip) : 0.f;
        // The brakes are shared by the load each wheel carries, as a brake-force
        // distributor does, so the wheels that weight leaves in a stop do not lock first.
        const float share = totalLoad > 0 ? std::max(0.f, info.m_wheelsSuspensionForce) / totalLoad : 1.f / n;
        const float wheelBrake = std::max(0.f, command.brakeForce) * share;
        const float brake = command.engineForce != 0 ? 0.f : WithinGrip(wheelBrake, grip, slip) * dt;
        // Bullet lets a turning engine override the brake; the command never has both.
        vehicle_->applyEngineForce(drive, i);
        vehicle_->setBrake(brake, i);
        vehicle_->setSteeringValue(w.steer ? AckermannAngle(wheels, size_t(i), command.steerAngle) : 0.f, i);
        // Keep the spin angle small, so it stays precise on long drives.
        info.m_rotation = std::remainder(info.m_rotation, 2 * SIMD_PI);
    }
    // Stepped here, just before the world steps, rather than as an action
    // after it: the springs' push then meets this step's gravity inside the
    // step, and a body at rest reads a velocity of zero between steps.
    const btVector3 arrived = chassis_->getLinearVelocity();
    vehicle_->updateVehicle(dt);
    // Bullet turns a wheel with the ground; a driven wheel that spins turns faster.
    for (int i = 0; i < count; ++i) {
        btWheelInfo& info = vehicle_->getWheelInfo(i);
        if (wheels[size_t(i)].drive && info.m_engineForce != 0 && info.m_raycastInfo.m_isInContact)
            info.m_rotation += std::copysign(Slip(size_t(i)) * kSpinShown * dt, info.m_engineForce);
    }
    const bool hold = command.holdStill && command.engineForce == 0;
    if (hold) {
        const btVector3 pull = holding_ ? arrived - btVector3(leftAt_[0], leftAt_[1], leftAt_[2]) : btVector3(0, 0, 0);
        Hold(pull, std::max(0.f, command.brakeForce) * dt);
        const btVector3 left = chassis_->getLinearVelocity();
        leftAt_[0] = left.x();
        leftAt_[1] = left.y();
        leftAt_[2] = left.z();
    }
    holding_ = hold;
}

// Bullet's brake stops the wheels' contact points, not the body: a body that
// the springs leave pitching about those points rolls on at its centre, and
// the world step then adds its own pull (gravity down a slope, a trailer's
// weight on the hitch). Held still, the brakes stop the body's centre along
// the ground and push back as much as the last step pulled, so nothing creeps.
void WheelSet::Hold(const btVector3& pull, float brakeImpulse) {
    btVector3 normal(0, 0, 0);
    int touching = 0;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo::RaycastInfo& ray = vehicle_->getWheelInfo(i).m_raycastInfo;
        if (!ray.m_isInContact) continue;
        normal += ray.m_contactNormalWS;
        ++touching;
    }
    if (touching == 0 || normal.fuzzyZero()) return;
    normal.normalize();
    const btVector3 drift = chassis_->getLinearVelocity() + pull;
    const btVector3 along = drift - normal * normal.dot(drift);
    btVector3 impulse = -along / chassis_->getInvMass();
    const float most = brakeImpulse * static_cast<float>(touching) / static_cast<float>(vehicle_->getNumWheels());
    if (impulse.length() > most) impulse *= most / impulse.length();
    chassis_->applyCentralImpulse(impulse);
}

bool WheelSet::Running() const { return vehicle_ && vehicle_->Runs(); }

float WheelSet::ForwardSpeed() const {
    // The body may have gone since the last step; look before touching it.
    if (!Running()) return 0;
    const btVector3 forward = chassis_->getWorldTransform().getBasis().getColumn(2);
    return forward.dot(chassis_->getLinearVelocity());
}

float WheelSet::Gravity() const {
    btDiscreteDynamicsWorld* world = BulletWorld();
    return world ? world->getGravity().length() : 9.81f;
}

bool WheelSet::IsGrounded(size_t wheel) const {
    return vehicle_ && wheel < static_cast<size_t>(vehicle_->getNumWheels()) &&
           vehicle_->getWheelInfo(static_cast<int>(wheel)).m_raycastInfo.m_isInContact;
}

float WheelSet::SuspensionLength(size_t wheel) const {
    if (!vehicle_ || wheel >= static_cast<size_t>(vehicle_->getNumWheels())) return 0;
    return vehicle_->getWheelInfo(static_cast<int>(wheel)).m_raycastInfo.m_suspensionLength;
}

float WheelSet::Slip(size_t wheel) const {
    if (!vehicle_ || wheel >= static_cast<size_t>(vehicle_->getNumWheels())) return 0;
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(wheel));
    if (!info.m_raycastInfo.m_isInContact) return 0;
    const float along = wheel < rollSlip_.size() ? rollSlip_[wheel] : 0.f;
    return std::max(along, std::clamp(1.f - info.m_skidInfo, 0.f, 1.f));
}

// The steering wheels' own angles for a bicycle angle: each points at right
// angles to the line from the turning centre, which lies on the fixed axles'
// line (the mean of the wheels that do not steer) at the bicycle's radius.
float WheelSet::AckermannAngle(const std::vector<VehicleWheel>& wheels, size_t wheel, float bicycle) const {
    if (std::fabs(bicycle) < 1e-4f) return bicycle;
    float fixedZ = 0;
    int fixed = 0;
    for (const VehicleWheel& w : wheels)
        if (!w.steer) fixedZ += w.position.z, ++fixed;
    if (fixed == 0) return bicycle;
    fixedZ /= static_cast<float>(fixed);
    const VehicleWheel& w = wheels[wheel];
    float centreZ = 0;
    int steering = 0;
    for (const VehicleWheel& s : wheels)
        if (s.steer) centreZ += s.position.z, ++steering;
    const float base = centreZ / static_cast<float>(std::max(1, steering)) - fixedZ;
    if (std::fabs(base) < 1e-3f) return bicycle;
    // Turning right (+), the centre is to the right (+X) at `radius` from the middle.
    const float radius = base / std::tan(bicycle);
    const float across = radius - w.position.x;
    if (across * radius <= 0) return bicycle;  // a wheel beyond the centre: no geometry to follow
    return std::atan((w.position.z - fixedZ) / across);
}

bool WheelSet::WheelPose(size_t wheel, float& suspensionLength, float& steering, float& spin) const {
    if (!vehicle_ || wheel >= static_cast<size_t>(vehicle_->getNumWheels())) return false;
    const btWheelInfo& info = vehicle_->getWheelInfo(static_cast<int>(wheel));
    suspensionLength = info.m_raycastInfo.m_suspensionLength;
    steering = info.m_steering;
    spin = info.m_rotation;
    return true;
}

}  // namespace wt
