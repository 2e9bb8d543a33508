/*
 * Reads a picture file whole into memory, has stb_image decode it and returns the pixels in a
 * shared Texture; errors name the content path, not the path on disk.
 */
#include "platform/render/texture.h"

#include "platform/core/field_error.h"

#include <stb_image.h>

#include <fstream>
#include <iterator>

namespace wt {

Texture::Texture(std::string path, int width, int height, std::vector<uint8_t> rgba)
    : path_(std::move(path)), width_(width), height_(height), rgba_(std::move(rgba)) {}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file, const std::string& contentPath) {
    return Decode(file, contentPath);
}

std::shared_ptr<Texture> Texture::Decode(const std::filesystem::path& file, const std::string& contentPath) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FieldError("cannot read \"" + contentPath + "\"");
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand grey or RGB pictures to RGBA, so the pixel size below holds
    // whatever `channels` reports.
    stbi_uc* px = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!px) {
        // stb leaves no reason for some damaged files.
        const char* why = stbi_failure_reason();
        throw FieldError("\"" + contentPath +
                         "\" is not a picture that can be read: " + (why ? why : "its data is damaged"));
    }
    // The pixels are copied out before stb's buffer is freed; a 256 x 128 picture takes 131072
    // bytes.
    std::vector<uint8_t> rgba(px, px + static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    stbi_image_free(px);
    return std::make_shared<Texture>(contentPath, w, h, std::move(rgba));
}

}  // namespace wt
