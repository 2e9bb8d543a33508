#include "platform/audio/audio_clip.h"

#include "platform/core/field_error.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace wt {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xfffe;

// Reads low byte first, and the casts keep bytes above 127 from turning negative: 0x44 0xAC gives
// 0xAC44, or 44100. The caller must make sure both bytes exist.
uint16_t Le16(std::string_view b, size_t at) {
    return static_cast<uint16_t>(uint8_t(b[at]) | (uint8_t(b[at + 1]) << 8));
}

uint32_t Le32(std::string_view b, size_t at) { return uint32_t(Le16(b, at)) | (uint32_t(Le16(b, at + 2)) << 16); }

AudioFormat ReadFormat(std::string_view fmt, const auto& fail) {
    // The fields read below end at byte 15, so 16 bytes cover them all.
    if (fmt.size() < 16) throw fail("its \"fmt \" chunk is too short");
    uint16_t code = Le16(fmt, 0);
    // The extensible header carries the real format in the first bytes of its sub-format id.
    if (code == kFormatExtensible && fmt.size() >= 26) code = Le16(fmt, 24);
    if (code != kFormatPcm) throw fail("it is not PCM audio (format code " + std::to_string(code) + ")");
    AudioFormat f;
    f.channels = Le16(fmt, 2);
    const uint32_t rate = Le32(fmt, 4);
    const uint16_t blockAlign = Le16(fmt, 12);
    f.bitsPerSample = Le16(fmt, 14);
    if (f.channels < 1 || f.channels > 8) throw fail("it has " + std::to_string(f.channels) + " channels");
    if (rate < 1 || rate > 384000) throw fail("its sample rate " + std::to_string(rate) + " is not valid");
    f.sampleRate = static_cast<int>(rate);
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16 && f.bitsPerSample != 24 && f.bitsPerSample != 32)
        throw fail("it has " + std::to_string(f.bitsPerSample) + " bits per sample");
    // Stereo at 16 bits must give 2 * 16 / 8 = 4 bytes per frame.
    if (blockAlign != f.channels * f.bitsPerSample / 8)
        throw fail("its block size " + std::to_string(blockAlign) + " does not match its channels and bits");
    return f;
}

}  // namespace

AudioClip::AudioClip(std::string path, AudioFormat format, std::vector<uint8_t> samples)
    : path_(std::move(path)), format_(format), samples_(std::move(samples)) {
    const size_t fileFrameBytes =
        static_cast<size_t>(format_.channels) * static_cast<size_t>(format_.bitsPerSample / 8);
    frames_ = fileFrameBytes ? samples_.size() / fileFrameBytes : 0;
    samples_.resize(frames_ * fileFrameBytes);  // a partial frame at the end is not played
    if (format_.bitsPerSample == 24) {
        // Little-endian 24-bit v becomes the 32-bit v << 8: a zero byte below it.
        std::vector<uint8_t> wide(samples_.size() / 3 * 4);
        for (size_t i = 0, o = 0; i < samples_.size(); i += 3, o += 4) {
            wide[o + 1] = samples_[i];
            wide[o + 2] = samples_[i + 1];
            wide[o + 3] = samples_[i + 2];
        }
        samples_ = std::move(wide);
    }
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file, const std::string& contentPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FieldError("cannot read \"" + contentPath + "\"");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return FromWav(bytes.str(), contentPath);
}

// The RIFF chunks are read here rather than by SDL_LoadWAV_RW: SDL refuses a
// "fmt " chunk after the data, plays a cut-short data chunk and a block size
// that contradicts the channels without a word, and its messages do not say
// which chunk is wrong. Sample formats and rates are SDL's (see the mixer).
std::shared_ptr<AudioClip> AudioClip::FromWav(std::string_view b, const std::string& contentPath) {
    auto fail = [&](const std::string& why) {
        return FieldError("\"" + contentPath + "\" is not a PCM WAV file: " + why);
    };
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE")
        throw fail("it does not start with RIFF/WAVE");
    std::optional<AudioFormat> format;
    std::optional<std::string_view> data;
    // Chunks in any order; unknown ones (LIST, fact, cue ...) are skipped.
    size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const size_t size = Le32(b, at + 4);
        const size_t body = at + 8;
        if (size > b.size() - body) {
            if (id == "data")
                throw fail("it is cut short: its data chunk holds " + std::to_string(size) + " bytes, the file only " +
                           std::to_string(b.size() - body));
            throw fail("it is cut short inside its \"" + std::string(id) + "\" chunk");
        }
        if (id == "fmt ")
            format = ReadFormat(b.substr(body, size), fail);
        else if (id == "data")
            data = b.substr(body, size);
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!format) throw fail("it has no \"fmt \" chunk");
    if (!data) throw fail("it has no \"data\" chunk");
    return std::make_shared<AudioClip>(contentPath, *format, std::vector<uint8_t>(data->begin(), data->end()));
}

}  // namespace wt
