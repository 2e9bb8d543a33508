#pragma once
// A vehicle's engine and horn. The engine loop, recorded at engineClipRpm,
// is played at the pitch of the engine's revs (so a gear change is heard as
// the revs drop) and grows louder with the gas; the horn sounds while the
// player holds H. Both are 3D sources on the vehicle, made when it wakes, and
// go quiet with everything else when the game's sound is switched off.
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/assets.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace wt {

class VehicleController;

class VehicleSound : public Component {
public:
    AssetRef<AudioClip> engineClip;  // a seamless loop
    AssetRef<AudioClip> hornClip;    // a seamless loop
    float engineClipRpm = 1800;      // the revs the engine loop was made at
    float engineVolume = 0.7f;       // at full gas
    float idleVolume = 0.35f;        // share of engineVolume with no gas
    float hornVolume = 0.8f;
    float minDistance = 6;  // metres: a chase camera hears it at full
    float maxDistance = 150;

    AudioSource* engine() const { return engine_.Get(); }
    AudioSource* horn() const { return horn_.Get(); }

    static void Describe(TypeInfo<VehicleSound>& t);

protected:
    void Awake() override;
    void Update() override;

private:
    AudioSource* MakeSource(const AssetRef<AudioClip>& clip);
    void UpdateEngine(const VehicleController& vehicle);
    void UpdateHorn(const VehicleController& vehicle);

    Ref<AudioSource> engine_;
    Ref<AudioSource> horn_;
};

}  // namespace wt
