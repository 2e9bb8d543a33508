/*
 * Flips, writes and reads pictures held as tightly packed RGBA bytes, four per pixel.
 */
#include "platform/render/picture_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>

namespace wt {

void Picture::FlipRows() {
    const size_t stride = static_cast<size_t>(width) * 4;
    // Stops at half the height, or the rows would swap back. With 5 rows, 0 and 4 swap, 1 and 3
    // swap, and 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        auto top = rgba.begin() + static_cast<std::ptrdiff_t>(y * stride);
        auto bottom = rgba.begin() + static_cast<std::ptrdiff_t>((height - 1 - y) * stride);
        std::swap_ranges(top, top + static_cast<std::ptrdiff_t>(stride), bottom);
    }
}

std::string WritePng(const Picture& p, const std::filesystem::path& file) {
    // The size check keeps the writer from reading past the end of the pixels.
    if (p.width <= 0 || p.height <= 0 || p.rgba.size() != static_cast<size_t>(p.width) * p.height * 4)
        return "no picture to write to " + file.string();
    if (!stbi_write_png(file.c_str(), p.width, p.height, 4, p.rgba.data(), p.width * 4))
        return "cannot write the picture " + file.string();
    return {};
}

Picture ReadPng(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    // The final 4 asks for RGBA whatever the file holds; channels receives the file's own count.
    stbi_uc* px = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (!px) return {};
    p.rgba.assign(px, px + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(px);
    return p;
}

}  // namespace wt
