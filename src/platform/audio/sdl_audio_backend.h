#pragma once
// Sound out of the machine's speakers: SDL2's audio device fed by the Mixer.
#include "platform/audio/mixer_backend.h"

#include <memory>
#include <string>

namespace wt {

class SdlAudioBackend : public MixerBackend {
public:
    // Opens the default output device; null, with the reason in `error`, when there is none.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    const std::string& deviceDescription() const { return description_; }

private:
    SdlAudioBackend(uint32_t device, int rate);
    static void Callback(void* self, uint8_t* stream, int bytes);

    uint32_t device_;
    std::string description_;
};

}  // namespace wt
