#pragma once
// Pictures read back from the GPU and written as PNG files (screenshots).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace wt {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first

    // Turns rows that come bottom first (as OpenGL reads them) the right way up.
    void FlipRows();
    // The pixel at (x, y) from the upper left.
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Returns an error text naming the file, empty on success.
std::string WritePng(const Picture& picture, const std::filesystem::path& file);
// Reads a PNG file (for tests and tools); an empty picture when it cannot.
Picture ReadPng(const std::filesystem::path& file);

}  // namespace wt
