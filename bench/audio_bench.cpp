// The sound device's buffer: the mixer sums its voices into 1024 stereo
// frames at 48 kHz, from clips at the content's 22050 Hz mono (every voice
// resampled), as music plus overlapping one-shots sound in a level.
#include "platform/audio/mixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

namespace {

std::shared_ptr<wt::AudioClip> Tone(size_t frames) {
    std::vector<uint8_t> bytes(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        const auto v = static_cast<int16_t>(12000 * std::sin(static_cast<double>(i) * 0.05));
        std::memcpy(&bytes[i * 2], &v, 2);
    }
    return std::make_shared<wt::AudioClip>("tone.wav", wt::AudioFormat{1, 22050, 16}, std::move(bytes));
}

void MixOneBuffer(benchmark::State& state) {
    wt::Mixer mixer(48000);
    const auto clip = Tone(22050 * 4);
    for (int64_t i = 0; i < state.range(0); ++i) mixer.Play({clip, 0.5f, true, false});
    std::vector<int16_t> out(1024 * 2);
    for (auto _ : state) {
        mixer.Mix(out.data(), 1024);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(MixOneBuffer)->Arg(1)->Arg(8);

}  // namespace
