/*
 * Opens the default output device and lets SDL's audio thread pull samples from the mixer through
 * Callback. The order in Open matters: SDL hands the device over paused, so the backend, its
 * output rate and its description are complete before the first callback.
 */
#include "platform/audio/sdl_audio_backend.h"

#include <SDL.h>

namespace wt {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;  // about 21 ms: short enough for one-shots to feel immediate
    want.callback = &SdlAudioBackend::Callback;
    SDL_AudioSpec got{};
    // The backend is made before the device runs; the callback gets it through userdata set below.
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend(0, want.freq));
    want.userdata = b.get();
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        error = std::string("cannot open a sound device: ") + SDL_GetError();
        // Balances the init above; device_ is still 0, so the destructor does not do it a second
        // time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    b->device_ = device;
    b->mixer_.SetOutputRate(got.freq);
    b->description_ = std::string(SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?") + ", " +
                      std::to_string(got.freq) + " Hz";
    SDL_PauseAudioDevice(device, 0);
    return b;
}

SdlAudioBackend::SdlAudioBackend(uint32_t device, int rate) : MixerBackend(rate), device_(device) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (device_) {
        // Once this returns no callback is running, so mixer_ can be destroyed after it.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioBackend::Callback(void* self, uint8_t* stream, int bytes) {
    // A stereo frame of 16-bit samples takes 4 bytes, so 4096 bytes are 1024 frames.
    static_cast<SdlAudioBackend*>(self)->mixer_.Mix(reinterpret_cast<int16_t*>(stream), bytes / 4);
}

}  // namespace wt
