/*
 * Keeps two looping sources in step with the VehicleController on the same object. Awake makes or
 * takes over the sources, and Update then sets volume, pitch and play state every frame. Neither
 * source plays on awake, so it is Update that starts the engine loop and the horn.
 */
#include "level/vehicle_sound.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/reflection.h"
#include "platform/input/input.h"
#include "platform/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

namespace wt {

void VehicleSound::Awake() {
    if (!engineClip) Log::Warning("{}: VehicleSound has no engineClip; the engine is silent", gameObject()->Path());
    engine_ = MakeSource(engineClip);
    horn_ = MakeSource(hornClip);
}

// A source taken over is returned as it stands; the distances and blend below are set only on a
// new one.
AudioSource* VehicleSound::MakeSource(const AssetRef<AudioClip>& clip) {
    // A copy of a vehicle that had woken brings its sources along: take them over rather than sound twice.
    for (AudioSource* made : gameObject()->GetComponents<AudioSource>())
        if (made->clip.path == clip.path && made->loop && !made->playOnAwake) return made;
    auto* s = gameObject()->AddComponent<AudioSource>();
    s->clip = clip;
    s->loop = true;
    s->playOnAwake = false;
    s->spatialBlend = 1;
    s->minDistance = minDistance;
    s->maxDistance = maxDistance;
    return s;
}

void VehicleSound::Update() {
    const VehicleController* vehicle = gameObject()->GetComponent<VehicleController>();
    if (!vehicle) return;
    UpdateEngine(*vehicle);
    UpdateHorn(*vehicle);
}

void VehicleSound::UpdateEngine(const VehicleController& vehicle) {
    AudioSource* s = engine();
    if (!s || !s->clip || !s->isActiveAndEnabled()) return;
    // Zero or negative revs cannot serve as a divisor, so the field's default stands in.
    const float clipRpm = engineClipRpm > 0 ? engineClipRpm : 1800.f;
    // At 2700 revs a loop recorded at 1800 plays at pitch 1.5.
    s->pitch = vehicle.engineRpm() / clipRpm;
    // The finite check comes first because clamp would let a NaN through to the volume.
    const float gas = std::isfinite(vehicle.throttleInput) ? std::clamp(vehicle.throttleInput, 0.f, 1.f) : 0.f;
    // With the default settings, no gas gives 0.7 * 0.35 = 0.245, half gas 0.7 * 0.675 = 0.4725,
    // and full gas 0.7.
    s->volume = engineVolume * (idleVolume + (1 - idleVolume) * gas);
    if (!s->isPlaying()) s->Play();
}

void VehicleSound::UpdateHorn(const VehicleController& vehicle) {
    AudioSource* s = horn();
    if (!s || !s->clip || !s->isActiveAndEnabled()) return;
    // The key is shared by all vehicles, so only the active player's vehicle answers it, and only
    // while it can be controlled.
    const bool held = vehicle.canControl && VehicleController::ActivePlayer() == &vehicle && Input::GetKey(Key::H);
    // The volume follows the field every frame, but Play and Stop are called only on a change, so
    // holding the key does not restart the loop.
    s->volume = hornVolume;
    if (held && !s->isPlaying())
        s->Play();
    else if (!held && s->isPlaying())
        s->Stop();
}

void VehicleSound::Describe(TypeInfo<VehicleSound>& t) {
    t.Field("engineClip", &VehicleSound::engineClip)
        .Field("hornClip", &VehicleSound::hornClip)
        .Field("engineClipRpm", &VehicleSound::engineClipRpm)
        .Field("engineVolume", &VehicleSound::engineVolume)
        .Field("idleVolume", &VehicleSound::idleVolume)
        .Field("hornVolume", &VehicleSound::hornVolume)
        .Field("minDistance", &VehicleSound::minDistance)
        .Field("maxDistance", &VehicleSound::maxDistance);
}

}  // namespace wt
