/*
 * Reads a PNG picture's size from the first 24 bytes of its file and makes a Sprite of it. Load
 * checks the signature, the header's length, the first chunk and the size in that order, and
 * throws a FieldError naming the content path at the first that fails. Nothing after the height is
 * read, so damage further on goes unnoticed here.
 */
#include "platform/ui/sprite.h"

#include "platform/core/field_error.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace wt {
namespace {

constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Signature, then the IHDR chunk's length and type, then its width and height.
constexpr size_t kHeaderBytes = 8 + 4 + 4 + 4 + 4;

// PNG stores the highest byte first; building the number by shifts gives the same result on any
// machine. Bytes 0, 0, 1, 0 make 256.
uint32_t BigEndian32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const std::filesystem::path& file, const std::string& contentPath) {
    auto fail = [&](const std::string& why) {
        return FieldError("\"" + contentPath + "\" is not a PNG picture: " + why);
    };
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FieldError("cannot read \"" + contentPath + "\"");
    std::array<unsigned char, kHeaderBytes> h{};
    in.read(reinterpret_cast<char*>(h.data()), h.size());
    // The count tells a truncated PNG from a file that is something else, so each gets its own
    // message.
    const auto got = static_cast<size_t>(in.gcount());
    if (got < kSignature.size() || std::memcmp(h.data(), kSignature.data(), kSignature.size()) != 0)
        throw fail("it does not start with the PNG signature");
    if (got < h.size()) throw fail("the file ends inside its header");
    if (BigEndian32(&h[8]) != 13 || std::memcmp(&h[12], "IHDR", 4) != 0)
        throw fail("its first chunk is not a header (IHDR)");
    const uint32_t w = BigEndian32(&h[16]), ht = BigEndian32(&h[20]);
    // PNG allows up to 2^31 - 1 either way; zero is never valid.
    if (w == 0 || ht == 0 || w > 0x7fffffffu || ht > 0x7fffffffu)
        throw fail("its size " + std::to_string(w) + "x" + std::to_string(ht) + " is not valid");
    // The limit checked above is what lets both sizes fit in an int.
    return std::make_shared<Sprite>(contentPath, static_cast<int>(w), static_cast<int>(ht));
}

}  // namespace wt
