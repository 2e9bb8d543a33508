#include "platform/render/gl_textures.h"

#include "platform/core/content.h"
#include "platform/core/field_error.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wt {
namespace {

GlTexture Round(int size, float softness) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4), 255);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            float a = softness > 0 ? std::clamp(1.f - d, 0.f, 1.f) : std::clamp((1.f - d) * r * 0.5f, 0.f, 1.f);
            if (softness > 0) a = a * a * (3 - 2 * a);
            px[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(a * 255.f);
        }
    return GlTextures::Upload(size, size, px.data(), false);
}

}  // namespace

GlTexture GlTextures::Upload(int width, int height, const uint8_t* rgba, bool repeat) {
    GlTexture t{0, width, height, {}};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return t;
}

GlTextures::GlTextures() {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, true);
    spot_ = Round(64, 1);
    disc_ = Round(128, 0);
}

GlTextures::~GlTextures() {
    auto drop = [](GlTexture& t) {
        if (t.id) glDeleteTextures(1, &t.id);
    };
    for (auto& [k, v] : byTexture_) drop(v.gl);
    for (auto& [k, v] : bySprite_)
        if (v.id != white_.id) drop(v);
    drop(white_);
    drop(spot_);
    drop(disc_);
}

GLuint GlTextures::ForTexture(const Texture& texture) {
    auto it = byTexture_.find(&texture);
    if (it != byTexture_.end()) return it->second.gl.id;
    Held held{texture.shared_from_this(), Upload(texture.width(), texture.height(), texture.rgba().data(), true)};
    return byTexture_.emplace(&texture, std::move(held)).first->second.gl.id;
}

const GlTexture& GlTextures::ForSprite(const std::string& contentPath) {
    auto it = bySprite_.find(contentPath);
    if (it != bySprite_.end()) return it->second;
    if (!bordersRead_) {
        bordersRead_ = true;
        constexpr const char* kBorders = "sprites/borders.json";
        if (const auto file = Content::Resolve(kBorders))
            if (std::string e = LoadSpriteBorders(*file, kBorders, borders_); !e.empty())
                Log::Error("{}; sprites draw unsliced", e);
    }
    GlTexture t = white_;
    t.id = 0;
    try {
        const auto file = Content::Resolve(contentPath);
        if (!file) throw FieldError("\"" + contentPath + "\" is not under the content folder");
        auto decoded = Texture::Decode(*file, contentPath);
        t = Upload(decoded->width(), decoded->height(), decoded->rgba().data(), false);
    } catch (const FieldError& e) {
        Log::Error("sprite {}: {}; it draws as a white rectangle", contentPath, e.what());
    }
    if (!t.id) t = white_;
    else if (auto b = borders_.find(contentPath); b != borders_.end()) t.border = b->second;
    return bySprite_.emplace(contentPath, t).first->second;
}

}  // namespace wt
