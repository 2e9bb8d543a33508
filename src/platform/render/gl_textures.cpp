/*
 * Uploads pictures to the GPU once and hands out the cached result afterwards. Textures of 3D
 * objects are cached by address and each get a GL texture; sprites are cached by path and go
 * through DecodeSprite, StoreSprite and AddUiPicture, which packs them into shared pages. Packing
 * writes only the full-size level of a page and marks it stale, so FinishAtlas has to run between
 * adding pictures and drawing with them. The GL objects belong to this class and are deleted with
 * it, which needs the context to be current.
 */
#include "platform/render/gl_textures.h"

#include "platform/core/content.h"
#include "platform/core/field_error.h"
#include "platform/core/log.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace wt {
namespace {

constexpr int kDiscSize = 128;

std::vector<uint8_t> Round(int size, float softness) {
    std::vector<uint8_t> px(static_cast<size_t>(size * size * 4), 255);
    const float r = size * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
            // With softness the alpha falls all the way from the centre; without it the disc is
            // solid up to a rim two pixels wide. For size 128, r is 64, so one pixel inside the
            // edge gives 1/64 * 64 * 0.5 = 0.5, and two pixels inside give 1.
            float a = softness > 0 ? std::clamp(1.f - d, 0.f, 1.f) : std::clamp((1.f - d) * r * 0.5f, 0.f, 1.f);
            // Smoothstep flattens both ends of the ramp, so neither the centre nor the edge shows
            // a crease: 0.25 becomes about 0.16, while 0.5 stays.
            if (softness > 0) a = a * a * (3 - 2 * a);
            px[static_cast<size_t>((y * size + x) * 4 + 3)] = static_cast<uint8_t>(a * 255.f);
        }
    return px;
}

// Sets the texture that is bound at the moment, so the caller binds first. The minifying filter
// reads mipmaps, which makes a texture incomplete until its smaller levels exist.
void Filtering(bool repeat) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// A page no larger than the driver allows, in whole packing cells.
int PageSide(int wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    int side = most > 0 ? std::min(wanted, static_cast<int>(most)) : wanted;
    // The integer division rounds down to a multiple of the cell, and the max keeps at least one
    // cell when the side is smaller than that.
    return std::max(AtlasPacker::kCell, side / AtlasPacker::kCell * AtlasPacker::kCell);
}

}  // namespace

GlTexture GlTextures::Upload(int width, int height, const uint8_t* rgba, bool repeat) {
    GlTexture t{0, width, height, {}};
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    glGenerateMipmap(GL_TEXTURE_2D);
    Filtering(repeat);
    return t;
}

GlTextures::GlTextures(int atlasPage) : pageSize_(PageSide(atlasPage)) {
    const uint8_t white[4] = {255, 255, 255, 255};
    white_ = Upload(1, 1, white, true);
    spot_ = Upload(64, 64, Round(64, 1).data(), false);
    // The pixels are kept after the upload because uiDisc() packs the same picture into the atlas
    // later, on first use.
    discPixels_ = Round(kDiscSize, 0);
    disc_ = Upload(kDiscSize, kDiscSize, discPixels_.data(), false);
}

GlTextures::~GlTextures() {
    auto drop = [](GLuint id) {
        if (id) glDeleteTextures(1, &id);
    };
    // Sprites and uiDisc_ are not dropped here: their ids belong to a page, to ownUi_ or to
    // white_, and are deleted through those.
    for (auto& [k, v] : byTexture_) drop(v.gl.id);
    for (const Page& p : pages_) drop(p.id);
    for (GLuint id : ownUi_) drop(id);
    drop(white_.id);
    drop(spot_.id);
    drop(disc_.id);
}

GLuint GlTextures::ForTexture(const Texture& texture) {
    auto it = byTexture_.find(&texture);
    if (it != byTexture_.end()) return it->second.gl.id;
    // shared_from_this needs the texture to be owned by a shared_ptr already. The cache then holds
    // it until this object is destroyed, and later changes to its pixels are not uploaded.
    Held held{texture.shared_from_this(), Upload(texture.width(), texture.height(), texture.rgba().data(), true)};
    return byTexture_.emplace(&texture, std::move(held)).first->second.gl.id;
}

GlTexture GlTextures::AddUiPicture(int width, int height, const uint8_t* rgba) {
    // An empty picture has nothing to pack, so it shares the white texture and no slot is taken.
    if (width <= 0 || height <= 0) return white_;
    const auto alone = [&] {
        GlTexture own = Upload(width, height, rgba, false);
        ownUi_.push_back(own.id);
        return own;
    };
    // A full-screen picture would take most of a page of its own and leave the rest empty.
    if (static_cast<long>(width) * height * 4 > static_cast<long>(kAtlasPage) * kAtlasPage) return alone();
    std::optional<AtlasSlot> slot;
    Page* page = nullptr;
    // Earlier pages are tried first, so gaps left in them are filled before a new page is opened.
    for (Page& p : pages_)
        if ((slot = p.packer->Place(width, height))) {
            page = &p;
            break;
        }
    if (!slot) {
        auto packer = std::make_unique<AtlasPacker>(pageSize_);
        // Asked before any GL texture is made, so a picture too large for these pages does not
        // leave an empty page behind.
        if (!packer->Fits(width, height)) return alone();
        slot = packer->Place(width, height);
        Page fresh{0, std::move(packer), true};
        // Cleared, so that what no picture covers is transparent rather than whatever the memory held.
        const std::vector<uint8_t> clear(static_cast<size_t>(pageSize_) * pageSize_ * 4, 0);
        glGenTextures(1, &fresh.id);
        glBindTexture(GL_TEXTURE_2D, fresh.id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pageSize_, pageSize_, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        Filtering(false);
        pages_.push_back(std::move(fresh));
        // Taken after the push_back, since growing the vector moves its pages and would leave an
        // earlier pointer dangling.
        page = &pages_.back();
    }
    // The padded copy has lead extra pixels on the left and top and kGutter on the right and
    // bottom. It is written from slot minus lead, so that the picture itself starts exactly at the
    // slot.
    const int lead = slot->lead, grown = lead + AtlasPacker::kGutter;
    const std::vector<uint8_t> padded = WithGutter(rgba, width, height, lead);
    glBindTexture(GL_TEXTURE_2D, page->id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, slot->x - lead, slot->y - lead, width + grown, height + grown, GL_RGBA,
                    GL_UNSIGNED_BYTE, padded.data());
    page->stale = true;
    const float inv = 1.f / static_cast<float>(pageSize_);
    GlTexture t{page->id, width, height, {}};
    // The coordinates cover the picture without its gutter. On a 2048 page, a picture 128 wide at
    // x = 256 runs from 0.125 to 0.1875.
    t.uv0 = Vector2(static_cast<float>(slot->x), static_cast<float>(slot->y)) * inv;
    t.uv1 = Vector2(static_cast<float>(slot->x + width), static_cast<float>(slot->y + height)) * inv;
    return t;
}

void GlTextures::FinishAtlas() {
    for (Page& p : pages_)
        if (p.stale) {
            glBindTexture(GL_TEXTURE_2D, p.id);
            glGenerateMipmap(GL_TEXTURE_2D);
            p.stale = false;
        }
}

const GlTexture& GlTextures::uiDisc() {
    // The first call may write to a page and make it stale, so it has to come before FinishAtlas
    // for that frame.
    if (!uiDisc_.id) uiDisc_ = AddUiPicture(kDiscSize, kDiscSize, discPixels_.data());
    return uiDisc_;
}

void GlTextures::ReadBorders() {
    if (bordersRead_) return;
    // Set before the attempt, so a broken file is reported once and not read again for each
    // sprite. A file that does not resolve is passed over silently, and sprites then have no
    // borders.
    bordersRead_ = true;
    constexpr const char* kBorders = "sprites/borders.json";
    if (const auto file = Content::Resolve(kBorders))
        if (std::string e = LoadSpriteBorders(*file, kBorders, borders_); !e.empty())
            Log::Error("{}; sprites draw unsliced", e);
}

std::shared_ptr<Texture> GlTextures::DecodeSprite(const std::string& contentPath) {
    try {
        const auto file = Content::Resolve(contentPath);
        // Thrown only to reach the handler below, so a missing file and one that fails to decode
        // are logged in the same way.
        if (!file) throw FieldError("\"" + contentPath + "\" is not under the content folder");
        return Texture::Decode(*file, contentPath);
    } catch (const FieldError& e) {
        Log::Error("sprite {}: {}; it draws as a white rectangle", contentPath, e.what());
    }
    return nullptr;
}

const GlTexture& GlTextures::StoreSprite(const std::string& contentPath, const Texture* decoded) {
    ReadBorders();
    GlTexture t = white_;
    if (decoded) {
        t = AddUiPicture(decoded->width(), decoded->height(), decoded->rgba().data());
        if (auto b = borders_.find(contentPath); b != borders_.end()) t.border = b->second;
    }
    // A failed sprite is stored too, as white, which keeps it from being decoded and logged again.
    // The reference stays valid as the map grows, because unordered_map does not move its elements
    // and no entry is erased.
    return bySprite_.emplace(contentPath, t).first->second;
}

const GlTexture& GlTextures::ForSprite(const std::string& contentPath) {
    auto it = bySprite_.find(contentPath);
    if (it != bySprite_.end()) return it->second;
    const std::shared_ptr<Texture> decoded = DecodeSprite(contentPath);
    return StoreSprite(contentPath, decoded.get());
}

const GlTexture* GlTextures::LoadedSprite(const std::string& contentPath) const {
    auto it = bySprite_.find(contentPath);
    return it == bySprite_.end() ? nullptr : &it->second;
}

void GlTextures::LoadSprites(const std::vector<std::string>& paths) {
    std::vector<std::pair<std::string, std::shared_ptr<Texture>>> fresh;
    for (const std::string& p : paths)
        if (!bySprite_.count(p) &&
            std::none_of(fresh.begin(), fresh.end(), [&](const auto& f) { return f.first == p; }))
            fresh.emplace_back(p, DecodeSprite(p));
    // Sprites that failed to decode count as height 0 and go last; equal heights keep the order
    // they were asked for.
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) {
        return (a.second ? a.second->height() : 0) > (b.second ? b.second->height() : 0);
    });
    for (const auto& [path, decoded] : fresh) StoreSprite(path, decoded.get());
}

}  // namespace wt
