#pragma once
// A backend without a device: keeps time for each voice so that sources
// know when they end, and records what was asked of it for tests.
#include "platform/audio/audio_backend.h"

#include <string>
#include <vector>

namespace wt {

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop };
    Kind kind;
    std::string clipPath;
    float volume;
    bool loop;

    bool operator==(const AudioEvent&) const = default;
};

class NullAudioBackend : public AudioBackend {
public:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
        double position;  // seconds into the clip
        float pitch;
    };

    VoiceId Play(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoicePitch(VoiceId voice, float pitch) override;
    void SetPaused(bool paused) override { paused_ = paused; }
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    // A voice moves through its clip at its pitch; one that is not looping ends
    // once its clip's length has passed; paused, nothing moves.
    void Update(float unscaledDt) override;

    // Plays, one-shots and stops, in order (voices that run out are not stops).
    const std::vector<AudioEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The voices still playing, in start order.
    const std::vector<Voice>& voices() const { return voices_; }
    const Voice* FindVoice(VoiceId voice) const;
    bool paused() const { return paused_; }
    float masterVolume() const { return masterVolume_; }

private:
    std::vector<Voice> voices_;
    std::vector<AudioEvent> events_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    float masterVolume_ = 1;
};

}  // namespace wt
