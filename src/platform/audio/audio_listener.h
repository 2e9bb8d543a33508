#pragma once
// The ears of the scene, on the camera's object: 3D sources grow quieter
// with their distance from it. Its pause and volume are process-wide, as the
// game expects: a muted game stays muted across scene loads.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace wt {

class AudioListener : public Component {
public:
    // Pausing freezes every sound where it is, one-shots included.
    static bool pause() { return pause_; }
    static void SetPause(bool paused);
    // Scales all output, 0..1.
    static float volume() { return volume_; }
    static void SetVolume(float volume);
    // The listener enabled last and still enabled, or null.
    static AudioListener* Active() { return active_.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline Ref<AudioListener> active_;
    static inline bool pause_ = false;
    static inline float volume_ = 1;
};

}  // namespace wt
