/*
 * Checks how AudioClip reads WAV data: one real file from the fixtures, and otherwise byte strings
 * put together in memory. Small helpers nest to make a file: Le16 and Le32 write numbers, Chunk
 * wraps a body, Fmt builds the format chunk and Riff adds the outer header. Good files are checked
 * by the length worked out from their format, bad ones by the exact text of the FieldError they
 * raise.
 */
#include <gtest/gtest.h>

#include "platform/audio/audio_clip.h"
#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/field_error.h"

#include <cstdint>
#include <string>

using namespace wt;

namespace {

// Low byte first, as WAV stores its numbers: 8000 is 0x1F40 and becomes 40 1F.
std::string Le16(uint16_t v) { return {char(v & 0xff), char(v >> 8)}; }
std::string Le32(uint32_t v) { return Le16(uint16_t(v & 0xffff)) + Le16(uint16_t(v >> 16)); }
// The size field counts the body alone. An odd body gets one zero byte after it that the size
// leaves out: "odd" is written with size 3 but takes 4 bytes.
std::string Chunk(const std::string& id, const std::string& body) {
    return id + Le32(uint32_t(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
// Unless given, the block size is that of one frame: 2 channels of 16 bits give 4 bytes. Passing
// blockAlign makes a header that contradicts itself.
std::string Fmt(uint16_t code, uint16_t channels, uint32_t rate, uint16_t bits, int blockAlign = -1) {
    const uint16_t align = blockAlign < 0 ? uint16_t(channels * bits / 8) : uint16_t(blockAlign);
    return Chunk("fmt ", Le16(code) + Le16(channels) + Le32(rate) + Le32(rate * align) + Le16(align) + Le16(bits));
}
// The 4 added to the size stands for the "WAVE" mark, which the RIFF size includes.
std::string Riff(const std::string& chunks) { return "RIFF" + Le32(uint32_t(4 + chunks.size())) + "WAVE" + chunks; }

TEST(AudioClip, ReadsTheFixture) {
    Content::SetRoot(WT_TEST_FIXTURES);
    auto clip = Assets::Load<AudioClip>("audio/beep.wav");
    EXPECT_EQ(clip->path(), "audio/beep.wav");
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    EXPECT_EQ(clip->format().bitsPerSample, 16);
    EXPECT_EQ(clip->frames(), 4000u);
    EXPECT_FLOAT_EQ(clip->length(), 0.5f);
}

TEST(AudioClip, LengthFollowsTheFormat) {
    struct Case {
        uint16_t channels;
        uint32_t rate;
        uint16_t bits;
        size_t dataBytes;
        float seconds;
    };
    // Length is whole frames divided by the rate. In the third case 72000 bytes in frames of 6
    // make 12000 frames, at 48000 Hz 0.25 s.
    const Case cases[] = {
        {2, 44100, 16, 44100 * 4, 1.f},
        {1, 22050, 8, 11025, 0.5f},
        {2, 48000, 24, 48000 * 6 / 4, 0.25f},
        {1, 8000, 32, 8000 * 4 * 2 + 3, 2.f},  // a partial frame at the end does not count
    };
    for (const Case& c : cases) {
        auto clip = AudioClip::FromWav(
            Riff(Fmt(1, c.channels, c.rate, c.bits) + Chunk("data", std::string(c.dataBytes, '\0'))), "x.wav");
        EXPECT_FLOAT_EQ(clip->length(), c.seconds) << c.channels << " ch " << c.rate << " Hz " << c.bits << " bits";
    }
}

TEST(AudioClip, ChunksMayComeInAnyOrder) {
    const std::string data = Chunk("data", std::string(800, '\0'));
    // The odd-sized chunk in front makes the reader step over a pad byte to find the data. 800
    // bytes are 400 frames of 2 bytes, 1 s at 400 Hz.
    auto clip = AudioClip::FromWav(Riff(Chunk("LIST", "odd") + data + Fmt(1, 1, 400, 16)), "x.wav");
    EXPECT_FLOAT_EQ(clip->length(), 1.f);
}

TEST(AudioClip, FilesThatAreNoPcmWavAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const std::string pcm = Fmt(1, 1, 8000, 16);
    const std::string data = Chunk("data", std::string(16, '\0'));
    // The two cut-short cases write their chunk headers by hand, because Chunk would fill in the
    // true size.
    const Case cases[] = {
        {"empty", "", "it does not start with RIFF/WAVE"},
        {"garbage", "this is not a sound file at all", "it does not start with RIFF/WAVE"},
        {"other RIFF", "RIFF" + Le32(4) + "AVI ", "it does not start with RIFF/WAVE"},
        {"no fmt", Riff(data), "it has no \"fmt \" chunk"},
        {"no data", Riff(pcm), "it has no \"data\" chunk"},
        {"data cut short", Riff(pcm + "data" + Le32(1000) + std::string(10, '\0')),
         "it is cut short: its data chunk holds 1000 bytes, the file only 10"},
        {"fmt cut short", Riff("fmt " + Le32(16) + "ab"), "it is cut short inside its \"fmt \" chunk"},
        {"short fmt", Riff(Chunk("fmt ", Le16(1) + Le16(1)) + data), "its \"fmt \" chunk is too short"},
        {"float samples", Riff(Fmt(3, 1, 8000, 32) + data), "it is not PCM audio (format code 3)"},
        {"no channels", Riff(Fmt(1, 0, 8000, 16) + data), "it has 0 channels"},
        {"no rate", Riff(Fmt(1, 1, 0, 16) + data), "its sample rate 0 is not valid"},
        {"12 bits", Riff(Fmt(1, 1, 8000, 12) + data), "it has 12 bits per sample"},
        {"bad block size", Riff(Fmt(1, 2, 8000, 16, 2) + data),
         "its block size 2 does not match its channels and bits"},
    };
    for (const Case& c : cases) {
        try {
            AudioClip::FromWav(c.bytes, "sounds/x.wav");
            // Reached when no exception came, so a bad file that loads counts as a failure.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.what(), std::string("\"sounds/x.wav\" is not a PCM WAV file: ") + c.why) << c.name;
        }
    }
}

}  // namespace
