#pragma once
// A picture for 3D materials and effects: a PNG under the content folder,
// decoded to RGBA pixels when it loads. The renderer uploads it on first use.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace wt {

class Texture : public std::enable_shared_from_this<Texture> {
public:
    Texture(std::string path, int width, int height, std::vector<uint8_t> rgba);

    // Throws FieldError when the file is not a picture stb_image can read.
    static std::shared_ptr<Texture> Load(const std::filesystem::path& file, const std::string& contentPath);
    // Decodes a picture into RGBA rows, top row first; throws FieldError naming `contentPath`.
    static std::shared_ptr<Texture> Decode(const std::filesystem::path& file, const std::string& contentPath);

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& rgba() const { return rgba_; }

private:
    std::string path_;
    int width_;
    int height_;
    std::vector<uint8_t> rgba_;
};

}  // namespace wt
