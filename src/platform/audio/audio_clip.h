#pragma once
// A sound: a PCM WAV file under the content folder, held in memory as the
// file's sample bytes for the mixer.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

struct AudioFormat {
    int channels = 1;
    int sampleRate = 44100;
    int bitsPerSample = 16;  // 8 (unsigned), 16, 24 or 32 (signed), little-endian
};

class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    AudioClip(std::string path, AudioFormat format, std::vector<uint8_t> samples);

    // Throws FieldError when the file is not a PCM WAV file.
    static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file, const std::string& contentPath);
    // The same for a WAV file's bytes; `contentPath` names it in messages.
    static std::shared_ptr<AudioClip> FromWav(std::string_view bytes, const std::string& contentPath);

    const std::string& path() const { return path_; }
    const AudioFormat& format() const { return format_; }
    int channels() const { return format_.channels; }
    int frequency() const { return format_.sampleRate; }
    // Sample frames (one sample per channel each).
    size_t frames() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(frames_) / format_.sampleRate); }
    // Interleaved whole frames as stored in the file, except that 24-bit
    // samples are widened to 32 (SDL's audio streams have no 24-bit format).
    const std::vector<uint8_t>& samples() const { return samples_; }
    int streamBitsPerSample() const { return format_.bitsPerSample == 24 ? 32 : format_.bitsPerSample; }
    size_t frameBytes() const {
        return static_cast<size_t>(format_.channels) * static_cast<size_t>(streamBitsPerSample() / 8);
    }

private:
    std::string path_;
    AudioFormat format_;
    std::vector<uint8_t> samples_;
    size_t frames_;
};

}  // namespace wt
