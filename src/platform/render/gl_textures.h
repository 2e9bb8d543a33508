#pragma once
// GPU copies of pictures: 3D textures by asset, UI sprites by content path,
// and the few pictures the renderer makes itself (white, a soft spot, a disc).
#include "platform/render/gl.h"
#include "platform/render/nine_slice.h"
#include "platform/render/texture.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace wt {

struct GlTexture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    SpriteBorder border;  // sprites drawn sliced; none for the rest
};

class GlTextures {
public:
    GlTextures();
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Uploads on first use; repeats (tiles) and is mipmapped.
    GLuint ForTexture(const Texture& texture);
    // A sprite's picture, clamped at its edges, with its border from sprites/borders.json; a file that
    // cannot be read logs once and draws white.
    const GlTexture& ForSprite(const std::string& contentPath);
    GLuint white() const { return white_.id; }
    // A round spot fading to its edge (glows, particles).
    GLuint softSpot() const { return spot_.id; }
    // A filled circle with a smooth rim (joystick base and knob).
    GLuint disc() const { return disc_.id; }

    // Creates an RGBA8 texture from rows, top row first.
    static GlTexture Upload(int width, int height, const uint8_t* rgba, bool repeat);

private:
    struct Held {
        std::shared_ptr<const Texture> texture;  // kept, so that its address is never reused under the cache
        GlTexture gl;
    };
    std::unordered_map<const Texture*, Held> byTexture_;
    std::unordered_map<std::string, GlTexture> bySprite_;
    std::unordered_map<std::string, SpriteBorder> borders_;
    bool bordersRead_ = false;
    GlTexture white_, spot_, disc_;
};

}  // namespace wt
