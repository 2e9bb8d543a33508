#pragma once
// A picture for UI images: a PNG file under the content folder. Only its
// size is read here; the renderer decodes the pixels when it uploads them.
#include <filesystem>
#include <memory>
#include <string>

namespace wt {

class Sprite {
public:
    Sprite(std::string path, int width, int height) : path_(std::move(path)), width_(width), height_(height) {}

    // Throws FieldError when the file is not a PNG picture.
    static std::shared_ptr<Sprite> Load(const std::filesystem::path& file, const std::string& contentPath);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    int width_;
    int height_;
};

}  // namespace wt
