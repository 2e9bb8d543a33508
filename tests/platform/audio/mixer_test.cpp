/*
 * Checks the mixer by playing small generated clips and reading the samples that come out.
 * Constant and Ramp build clips whose value at a given frame is known, Play turns a clip into a
 * voice, and the Mix helper pulls a number of frames, which also moves the voices on by that many.
 * Successive Mix calls on one mixer therefore continue the same playback, and their frame counts
 * have to be added up to know where a clip stands. Output is interleaved stereo, so out[2 * i] is
 * the left sample of frame i and out[2 * i + 1] the right. Most level checks allow a difference of
 * 2 for rounding.
 */
#include <gtest/gtest.h>

#include "platform/audio/mixer.h"

#include <cmath>
#include <cstring>

using namespace wt;

namespace {

// A 16-bit clip holding the same value in every sample.
std::shared_ptr<AudioClip> Constant(int16_t value, size_t frames, int channels = 1, int rate = 48000) {
    std::vector<uint8_t> bytes(frames * static_cast<size_t>(channels) * 2);
    for (size_t i = 0; i < bytes.size(); i += 2) std::memcpy(&bytes[i], &value, 2);
    return std::make_shared<AudioClip>("test.wav", AudioFormat{channels, rate, 16}, std::move(bytes));
}

std::vector<int16_t> Mix(Mixer& m, int frames) {
    // The buffer starts at 12345 rather than 0, so a mixer that left it untouched would fail the
    // silence checks instead of passing them by luck.
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2, 12345);
    m.Mix(out.data(), frames);
    return out;
}

TEST(Mixer, SilenceWithNothingPlaying) {
    Mixer m;
    for (int16_t s : Mix(m, 64)) EXPECT_EQ(s, 0);
}

TEST(Mixer, OneShotsOverlapAndAddUp) {
    Mixer m;
    m.Play({Constant(8000, 100), 1, false, true});
    m.Play({Constant(4000, 100), 1, false, true});
    const auto out = Mix(m, 10);
    EXPECT_NEAR(out[0], 12000, 2);
    EXPECT_NEAR(out[1], 12000, 2) << "a mono clip sounds on both sides";
}

TEST(Mixer, PerVoiceAndMasterVolumesScale) {
    Mixer m;
    const VoiceId v = m.Play({Constant(16000, 1000), 0.5f, false, false});
    // The checks here use up 16 of the 1000 frames, so the clip cannot end and a lower value can
    // come only from the volumes. They multiply: 16000 x 0.25 x 0.5 = 2000.
    EXPECT_NEAR(Mix(m, 4)[0], 8000, 2);
    m.SetVoiceVolume(v, 0.25f);
    EXPECT_NEAR(Mix(m, 4)[0], 4000, 2);
    m.SetMasterVolume(0.5f);
    EXPECT_NEAR(Mix(m, 4)[0], 2000, 2);
    m.SetMasterVolume(0);
    EXPECT_EQ(Mix(m, 4)[0], 0);
}

TEST(Mixer, AClipEndsAndItsVoiceGoes) {
    Mixer m;
    const VoiceId v = m.Play({Constant(10000, 30), 1, false, false});
    const auto out = Mix(m, 40);
    // Frame 28 is still inside the 30-frame clip and frame 35 is past it. The voice is removed by
    // the same Mix call that reaches the end.
    EXPECT_NEAR(out[2 * 28], 10000, 2);
    EXPECT_EQ(out[2 * 35], 0) << "silence after the end";
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.voiceCount(), 0u);
}

TEST(Mixer, LoopingMusicGoesRoundUntilStopped) {
    Mixer m;
    const VoiceId v = m.Play({Constant(6000, 10), 1, true, false});
    const auto out = Mix(m, 95);
    // Frame 94 falls in the tenth pass over the 10-frame clip.
    EXPECT_NEAR(out[2 * 94], 6000, 2);
    EXPECT_TRUE(m.IsPlaying(v));
    m.Stop(v);
    // Stop takes effect at once, without waiting for the next Mix.
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(Mix(m, 4)[0], 0);
}

TEST(Mixer, AOneShotNeverLoops) {
    Mixer m;
    // Both the loop flag and the one-shot flag are set, and one-shot wins. The 20 frames mixed are
    // twice the clip, so a looping voice would still be there.
    const VoiceId v = m.Play({Constant(6000, 10), 1, true, true});
    Mix(m, 20);
    EXPECT_FALSE(m.IsPlaying(v));
}

TEST(Mixer, PauseHoldsEveryVoiceWhereItIs) {
    Mixer m;
    const VoiceId v = m.Play({Constant(7000, 20), 1, false, false});
    Mix(m, 10);
    m.SetPaused(true);
    // Ten frames of the clip are left, so a pause that still moved the voice on would end it
    // within these 100.
    for (int16_t s : Mix(m, 100)) EXPECT_EQ(s, 0);
    EXPECT_TRUE(m.IsPlaying(v)) << "a paused voice keeps its place";
    m.SetPaused(false);
    const auto out = Mix(m, 20);
    // Frame 9 after resuming is the last of the 20 clip frames, 10 + 9 = 19, and frame 11 lies
    // beyond the end.
    EXPECT_NEAR(out[2 * 9], 7000, 2) << "the rest of the clip plays on resume";
    EXPECT_EQ(out[2 * 11], 0);
}

TEST(Mixer, LoudSumsClipInsteadOfWrapping) {
    Mixer m;
    for (int i = 0; i < 3; ++i) m.Play({Constant(20000, 10), 1, false, true});
    // Three voices of 20000 add up to 60000, which is held at 32767. Wrapped to 16 bits it would
    // come out as -5536.
    EXPECT_EQ(Mix(m, 2)[0], 32767);
    for (int i = 0; i < 3; ++i) m.Play({Constant(-20000, 10), 1, false, true});
    Mix(m, 8);  // the first three end
    // The first three voices had 8 frames left and the new ones have 2 now, so -60000 remains. The
    // lower limit is -32767, not -32768.
    EXPECT_EQ(Mix(m, 2)[0], -32767);
}

TEST(Mixer, StereoKeepsItsSidesAndOtherRatesAreResampled) {
    Mixer m(48000);
    std::vector<uint8_t> lr;  // left +8000, right -8000
    for (int i = 0; i < 50; ++i)
        for (int16_t v : {int16_t(8000), int16_t(-8000)}) {
            // Samples are stored low byte first, left before right within a frame.
            lr.push_back(static_cast<uint8_t>(v & 0xff));
            lr.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
        }
    m.Play({std::make_shared<AudioClip>("lr.wav", AudioFormat{2, 48000, 16}, lr), 1, false, false});
    const auto out = Mix(m, 4);
    EXPECT_NEAR(out[0], 8000, 2);
    EXPECT_NEAR(out[1], -8000, 2);

    // A 24 kHz clip of 100 frames lasts 200 frames at 48 kHz.
    Mixer slow(48000);
    const VoiceId v = slow.Play({Constant(5000, 100, 1, 24000), 1, false, false});
    // Each output frame moves 24000 / 48000 = 0.5 clip frames, so 190 frames reach clip frame 95
    // and 210 would reach 105, past the end.
    Mix(slow, 190);
    EXPECT_TRUE(slow.IsPlaying(v));
    Mix(slow, 20);
    EXPECT_FALSE(slow.IsPlaying(v));
}

TEST(Mixer, EightAndTwentyFourBitSamplesReadToScale) {
    Mixer m;
    // 8-bit is unsigned around 128: 192 is half way up.
    m.Play({std::make_shared<AudioClip>("u8.wav", AudioFormat{1, 48000, 8}, std::vector<uint8_t>(20, 192)), 1, false,
            false});
    // (192 - 128) / 128 = 0.5, and half of 32768 is 16384.
    EXPECT_NEAR(Mix(m, 2)[0], 16384, 2);
    Mixer m24;
    std::vector<uint8_t> s24;
    // Low byte first this is 0xc00000, which as a signed 24-bit number is -4194304, or -0.5 of
    // 8388608.
    for (int i = 0; i < 10; ++i) s24.insert(s24.end(), {0x00, 0x00, 0xc0});  // -0.5
    m24.Play({std::make_shared<AudioClip>("s24.wav", AudioFormat{1, 48000, 24}, s24), 1, false, false});
    EXPECT_NEAR(Mix(m24, 2)[0], -16384, 2);
}

TEST(Mixer, AClipOfFourChannelsIsMixedDownNotCutToItsFirstTwo) {
    Mixer m;
    // Front left and right silent; rear left +16000, rear right -16000.
    std::vector<uint8_t> quad;
    for (int i = 0; i < 20; ++i)
        for (int16_t v : {int16_t(0), int16_t(0), int16_t(16000), int16_t(-16000)}) {
            quad.push_back(static_cast<uint8_t>(v & 0xff));
            quad.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
        }
    m.Play({std::make_shared<AudioClip>("quad.wav", AudioFormat{4, 48000, 16}, quad), 1, false, false});
    const auto out = Mix(m, 4);
    // The bounds fix the side and the sign but leave the exact mix-down gain open.
    EXPECT_GT(out[0], 1000) << "the rear left is heard on the left";
    EXPECT_LT(out[1], -1000) << "the rear right is heard on the right";
}

TEST(Mixer, EmptyClipsAndNoClipGiveNoVoice) {
    Mixer m;
    EXPECT_EQ(m.Play({nullptr, 1, false, false}), kNoVoice);
    // Zero frames give a clip with no bytes, which is refused just like a null clip.
    EXPECT_EQ(m.Play({Constant(1, 0), 1, false, false}), kNoVoice);
}

// A 16-bit mono clip whose sample i is i x step.
std::shared_ptr<AudioClip> Ramp(int16_t step, size_t frames) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < frames; ++i) {
        // The product is taken as int and then narrowed, so step x (frames - 1) must stay within
        // 32767 for the ramp to keep rising. The steepest use here reaches 9990.
        const auto v = static_cast<int16_t>(static_cast<int>(i) * step);
        bytes.push_back(static_cast<uint8_t>(v & 0xff));
        bytes.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
    }
    return std::make_shared<AudioClip>("ramp.wav", AudioFormat{1, 48000, 16}, std::move(bytes));
}

TEST(Mixer, PitchReadsTheClipFasterOrSlower) {
    struct Case {
        float pitch;
        int lastPlaying;  // mixed frames after which the 100-frame clip still sounds
        int ended;        // ... and after which it has ended
    };
    // The clip lasts 100 / pitch mixed frames: 50 at pitch 2, 200 at 0.5 and 25 at 4. The two
    // counts lie on either side of that.
    for (const Case c : {Case{2, 45, 55}, Case{0.5f, 190, 210}, Case{4, 22, 28}}) {
        Mixer m(48000);
        const VoiceId v = m.Play({Ramp(100, 100), 1, false, false, c.pitch});
        const auto out = Mix(m, 8);
        // At pitch 0.5, frame 1 reads clip frame 0.5 and must give 50, between the samples 0 and
        // 100, so neighbouring samples have to be blended.
        for (int i = 0; i < 8; ++i)
            EXPECT_NEAR(out[2 * static_cast<size_t>(i)], 100 * i * c.pitch, 2)
                << "pitch " << c.pitch << ", frame " << i << " reads clip frame " << i * c.pitch;
        // The 8 frames mixed above already count towards the total.
        Mix(m, c.lastPlaying - 8);
        EXPECT_TRUE(m.IsPlaying(v)) << "pitch " << c.pitch;
        Mix(m, c.ended - c.lastPlaying);
        EXPECT_FALSE(m.IsPlaying(v)) << "pitch " << c.pitch;
    }
}

TEST(Mixer, PitchChangesWhilePlayingWithoutAJump) {
    Mixer m(48000);
    const VoiceId v = m.Play({Ramp(10, 1000), 1, false, false});
    EXPECT_NEAR(Mix(m, 10)[2 * 9], 90, 2);
    m.SetVoicePitch(v, 2);
    // Ten frames at pitch 1 leave the voice at clip frame 10. At pitch 2 this block reads frames
    // 10 to 28 and leaves it at 30, where the next block starts.
    const auto fast = Mix(m, 10);
    EXPECT_NEAR(fast[0], 100, 2) << "goes on from where it was";
    EXPECT_NEAR(fast[2 * 9], 280, 2);
    m.SetVoicePitch(v, 1);
    const auto back = Mix(m, 4);
    EXPECT_NEAR(back[0], 300, 2);
    EXPECT_NEAR(back[2 * 3], 330, 2);
    m.SetVoicePitch(v, -3);  // out of range: the lowest
    const auto slow = Mix(m, 4);
    EXPECT_NEAR(slow[2 * 3], 340 + 10 * 3 * kMinPitch, 2);
}

TEST(Mixer, APitchedLoopGoesRoundWithoutASeam) {
    Mixer m(48000);
    m.Play({Constant(6000, 10), 1, true, false, 1.5f});
    // Steps of 1.5 do not divide 10 evenly, so the voice also lands on 9.5, between the last frame
    // and the first. Blending with silence there would give 3000.
    for (int16_t s : Mix(m, 200)) EXPECT_NEAR(s, 6000, 2);
}

}  // namespace
