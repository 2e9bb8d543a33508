#pragma once
// GPU copies of pictures: 3D textures by asset, UI sprites by content path,
// and the few pictures the renderer makes itself (white, a soft spot, a disc).
// UI pictures (sprites, the font, the joystick's disc) share atlas pages of
// kAtlasPage pixels square, packed as they first load, so that the canvas
// draws with few texture changes; a picture too large for a page keeps a
// texture of its own.
#include "platform/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/nine_slice.h"
#include "platform/render/texture.h"
#include "platform/render/ui_atlas.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace wt {

struct GlTexture {
    GLuint id = 0;
    int width = 0;  // the picture's pixels, not its page's
    int height = 0;
    SpriteBorder border;  // sprites drawn sliced; none for the rest
    // The picture's place in its texture: uv0 at its upper left, uv1 at its lower right (v runs down the rows).
    Vector2 uv0{0.f}, uv1{1.f};

    // A coordinate of the picture (0..1 across, v = 0 at its top row) in its texture.
    Vector2 Uv(Vector2 local) const { return uv0 + local * (uv1 - uv0); }
};

class GlTextures {
public:
    static constexpr int kAtlasPage = 2048;

    // Needs a GL context. `atlasPage` is the side of the atlas pages (smaller for tests).
    explicit GlTextures(int atlasPage = kAtlasPage);
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // Uploads on first use; repeats (tiles) and is mipmapped.
    GLuint ForTexture(const Texture& texture);
    // A sprite's picture in the UI atlas, with its border from sprites/borders.json; a file that cannot
    // be read logs once and draws white.
    const GlTexture& ForSprite(const std::string& contentPath);
    // Loads the sprites not loaded yet in one go, the tallest first, which packs the pages tighter: what a
    // scene shows, when it loads.
    void LoadSprites(const std::vector<std::string>& contentPaths);
    // The sprite's picture when it is loaded already, else null (nothing is loaded).
    const GlTexture* LoadedSprite(const std::string& contentPath) const;
    // Puts a UI picture (RGBA rows, top row first) into an atlas page, or into a texture of its own when it
    // would take more than a quarter of a full-size page.
    GlTexture AddUiPicture(int width, int height, const uint8_t* rgba);
    // Brings the mipmaps of the pages pictures went into up to date: before drawing with them.
    void FinishAtlas();
    int atlasPageSize() const { return pageSize_; }

    GLuint white() const { return white_.id; }
    // A round spot fading to its edge (glows, particles).
    GLuint softSpot() const { return spot_.id; }
    // A filled circle with a smooth rim (joystick base and knob), on its own and in the UI atlas.
    GLuint disc() const { return disc_.id; }
    const GlTexture& uiDisc();

    // Creates an RGBA8 texture from rows, top row first.
    static GlTexture Upload(int width, int height, const uint8_t* rgba, bool repeat);

private:
    struct Held {
        std::shared_ptr<const Texture> texture;  // kept, so that its address is never reused under the cache
        GlTexture gl;
    };
    struct Page {
        GLuint id = 0;
        std::unique_ptr<AtlasPacker> packer;
        bool stale = false;  // mipmaps behind the pixels
    };
    void ReadBorders();
    // The decoded picture, or null (logged) when the file cannot be read.
    static std::shared_ptr<Texture> DecodeSprite(const std::string& contentPath);
    const GlTexture& StoreSprite(const std::string& contentPath, const Texture* decoded);

    std::unordered_map<const Texture*, Held> byTexture_;
    std::unordered_map<std::string, GlTexture> bySprite_;
    std::unordered_map<std::string, SpriteBorder> borders_;
    bool bordersRead_ = false;
    std::vector<Page> pages_;
    std::vector<GLuint> ownUi_;  // UI pictures larger than a page
    int pageSize_;
    std::vector<uint8_t> discPixels_;
    GlTexture white_, spot_, disc_, uiDisc_;
};

}  // namespace wt
