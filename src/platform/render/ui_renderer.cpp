/*
 * Turns the walked canvas elements into quads and draws them in one batch. Draw first loads a new
 * scene's pictures, then WalkUi hands each visible element to DrawElement, which appends to quads_
 * through DrawImage, Solid and DrawText; the GPU draw comes last, after the atlas is finished.
 * Quads are added back to front, so the order of the calls decides what covers what. A failure in
 * the constructor stays in error_ and makes Draw do nothing.
 */
#include "platform/render/ui_renderer.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace wt {
namespace {

Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

const Color kTrack{0.12f, 0.13f, 0.16f, 0.85f};
const Color kFill{0.98f, 0.76f, 0.18f, 1.f};
const Color kFillGloss{1.f, 1.f, 1.f, 0.3f};
const Color kHandle{0.95f, 0.95f, 0.97f, 1.f};

}  // namespace

// Greying out wins over the pressed look. Opaque white becomes 0.75 grey with alpha 0.6: halving
// the colour and adding 0.25 pulls dark and bright colours alike towards mid grey.
Color ControlTint(const Color& base, bool interactable, bool pressed) {
    if (!interactable) return {base.r * 0.5f + 0.25f, base.g * 0.5f + 0.25f, base.b * 0.5f + 0.25f, base.a * 0.6f};
    return pressed ? Scaled(base, 0.7f) : base;
}

UiRenderer::UiRenderer(GlTextures& textures) : textures_(textures) {
    error_ = batch_.error();
    if (!error_.empty()) return;
    error_ = font_.Load(Font::DefaultFile());
    if (!error_.empty()) return;
    // The font atlas has one coverage byte per pixel. It becomes the alpha of a white RGBA
    // picture, so that the quad's colour alone decides the colour of the text.
    std::vector<uint8_t> rgba(font_.atlas().size() * 4, 255);
    for (size_t i = 0; i < font_.atlas().size(); ++i) rgba[i * 4 + 3] = font_.atlas()[i];
    fontPicture_ = textures_.AddUiPicture(Font::kAtlasSize, Font::kAtlasSize, rgba.data());
}

UiStats UiRenderer::Draw(int x, int y, int w, int h, const std::vector<const Selectable*>& held) {
    if (!error_.empty()) return {};
    LoadScenePictures();
    quads_.Clear();
    WalkUi([&](GameObject& go, const UiPlace& place) {
        // Returning false skips the children too, which inherit the hidden state anyway.
        if (place.hidden) return false;
        // The turn applies to every quad that follows, so it has to be set before the element adds
        // its own.
        quads_.SetTurn(place.turn);
        DrawElement(go, place, held);
        return true;
    });
    // Pictures met for the first time went into the atlas while the quads were gathered.
    textures_.FinishAtlas();
    return {batch_.Draw(quads_, x, y, w, h), quads_.quads()};
}

// The roots of a scene go when another loads, so a first root that has gone (or changed) means a new scene.
void UiRenderer::LoadScenePictures() {
    Engine* engine = Engine::Current();
    if (!engine || engine->activeScene().roots().empty()) return;
    const std::shared_ptr<GameObject>& first = engine->activeScene().roots().front();
    if (sceneSeen_.lock() == first) return;
    // Held weakly, so that remembering the root does not keep an unloaded scene's object alive;
    // once it is gone, lock() gives null and the next root counts as new.
    sceneSeen_ = first;
    // What shows now goes in first, so that the first pages hold the frame's pictures together with the
    // font; pictures of hidden panels fill in after them.
    std::vector<std::string> shown, hidden;
    // The persistent scene is gathered as well, since its canvases are drawn along with the active
    // scene's.
    for (Scene* s : {&engine->activeScene(), &engine->persistentScene()})
        s->ForEach([&](GameObject& go) {
            for (const Image* image : go.GetComponents<Image>())
                if (const Sprite* sprite = image->sprite.Get())
                    (image->isActiveAndEnabled() ? shown : hidden).push_back(sprite->path());
            return true;
        });
    textures_.LoadSprites(shown);
    textures_.LoadSprites(hidden);
}

// The parts are added from back to front: the image, then the slider or scroll bar, the joystick,
// and the text on top.
void UiRenderer::DrawElement(GameObject& go, const UiPlace& place, const std::vector<const Selectable*>& held) {
    const UiRect& r = place.drawn;
    const Selectable* control = go.GetComponent<Selectable>();
    // An element without a control counts as usable, so plain pictures are never greyed out.
    const bool usable = !control || (control->enabled() && control->interactable);
    const Image* image = go.GetComponent<Image>();
    const bool down =
        (control && std::find(held.begin(), held.end(), control) != held.end()) || (image && image->heldLook);
    if (image && image->enabled()) DrawImage(*image, r, ControlTint(image->color, usable, down));

    if (const auto* slider = dynamic_cast<const Slider*>(control); slider && slider->enabled()) {
        const float t = std::clamp(slider->normalizedValue(), 0.f, 1.f);
        // A 200 by 24 slider gets an inset of 6, so its fill is 12 high and, at half value, (200 -
        // 12) * 0.5 = 94 wide. The cap of 8 keeps the rim thin on tall bars.
        const float inset = std::min(r.size.y * 0.25f, 8.f);
        Solid(r, ControlTint(kTrack, true, false));
        const UiRect fill{r.min + Vector2(inset), {(r.size.x - 2 * inset) * t, r.size.y - 2 * inset}};
        if (slider->interactable) {
            Solid(fill, ControlTint(kFill, usable, down));
        } else {
            // A bar nobody drags is a progress bar: full colour, with a light band along its top like the buttons.
            Solid(fill, kFill);
            Solid({{fill.min.x, fill.min.y + fill.size.y * 0.55f}, {fill.size.x, fill.size.y * 0.45f}}, kFillGloss);
        }
        if (slider->interactable) {
            // The handle is centred on the value and reaches a fifth of the bar's height beyond it
            // above and below; the least width of 12 keeps it visible on thin bars.
            const float hw = std::max(r.size.y * 0.6f, 12.f);
            Solid({{r.min.x + r.size.x * t - hw * 0.5f, r.min.y - r.size.y * 0.2f}, {hw, r.size.y * 1.4f}},
                  ControlTint(kHandle, usable, down));
        }
    }
    if (const auto* bar = dynamic_cast<const Scrollbar*>(control); bar && bar->enabled()) {
        Solid(r, kTrack);
        // At least a twentieth of the bar, so that the handle does not vanish for a tiny size.
        const float share = std::clamp(bar->size, 0.05f, 1.f);
        const float v = bar->value();
        // The same test as in UiPointer::Drag, square bars counting as upright, so the handle
        // moves along the axis the finger does. In a bar 200 high with a share of 0.25 the handle
        // is 50 high and travels the other 150.
        if (r.size.y >= r.size.x) {
            // Upright bars run from the top (0) to the bottom (1), as the gear lever reads drive at the top.
            const float hh = r.size.y * share;
            Solid({{r.min.x + 4, r.max().y - hh - (r.size.y - hh) * v}, {r.size.x - 8, hh}},
                  ControlTint(kHandle, usable, down));
        } else {
            const float hw = r.size.x * share;
            Solid({{r.min.x + (r.size.x - hw) * v, r.min.y + 4}, {hw, r.size.y - 8}},
                  ControlTint(kHandle, usable, down));
        }
    }
    if (const Joystick* stick = go.GetComponent<Joystick>(); stick && stick->enabled()) {
        const GlTexture& disc = textures_.uiDisc();
        // The v coordinate runs downwards in the picture while canvas y runs upwards, so the
        // rect's lower left takes v = 1.
        if (!image) quads_.Quad(disc.id, r, disc.Uv({0, 1}), disc.Uv({1, 0}), Color{1, 1, 1, 0.25f});
        const RectTransform* knob = stick->handle.Get();
        // A handle with an Image of its own is drawn when the walk reaches it; the disc stands in
        // only for a handle without one.
        if (knob && knob->gameObject() && !knob->gameObject()->GetComponent<Image>()) {
            const float radius = std::min(r.size.x, r.size.y) * 0.5f;
            // Full deflection with a handleRange of 1 puts the knob's centre on the rim of the
            // largest circle that fits the rect.
            const Vector2 at = r.min + r.size * 0.5f + stick->stick() * radius * stick->handleRange;
            const float k = radius * 0.45f;
            quads_.Quad(disc.id, {at - Vector2(k), Vector2(2 * k)}, disc.Uv({0, 1}), disc.Uv({1, 0}),
                        Color{1, 1, 1, 0.8f});
        }
    }
    if (const Text* text = go.GetComponent<Text>(); text && text->enabled()) DrawText(*text, r);
}

// Plain rectangles come from the font atlas's solid block, so they batch with the text around them.
void UiRenderer::Solid(const UiRect& r, const Color& c) {
    // Both corners share one coordinate, so the whole quad samples a single solid spot whatever
    // its size.
    const Vector2 uv = FontUv(Font::solidUv());
    quads_.Quad(fontPicture_.id, r, uv, uv, c);
}

void UiRenderer::DrawImage(const Image& image, const UiRect& rect, Color tint) {
    UiRect r = rect;
    GLuint tex = fontPicture_.id;  // its solid block, when there is no picture
    Vector2 uv0 = FontUv(Font::solidUv()), uv1 = uv0;
    if (const Sprite* sprite = image.sprite.Get()) {
        const GlTexture& t = textures_.ForSprite(sprite->path());
        tex = t.id;
        uv0 = t.Uv({0, 1});
        uv1 = t.Uv({1, 0});
        // The size checks keep the divisions below away from zero.
        if (image.preserveAspect && t.width > 0 && t.height > 0 && r.size.x > 0 && r.size.y > 0) {
            const float aspect = static_cast<float>(t.width) / static_cast<float>(t.height);
            Vector2 fit = r.size;
            // The side that is too long is shortened and the picture centred. A 100 by 50 picture
            // in a 100 by 100 rect has aspect 2, so it becomes 50 high and moves up by 25.
            if (fit.x / fit.y > aspect)
                fit.x = fit.y * aspect;
            else
                fit.y = fit.x / aspect;
            r.min += (r.size - fit) * 0.5f;
            r.size = fit;
        }
    }
    const float fill = std::clamp(image.fillAmount, 0.f, 1.f);
    // Only a full, freely stretched picture is cut into nine pieces; partly filled or
    // aspect-keeping ones are drawn as one quad even if they have a border.
    if (const Sprite* sprite = image.sprite.Get(); sprite && fill >= 1 && !image.preserveAspect) {
        const GlTexture& t = textures_.ForSprite(sprite->path());
        if (!t.border.empty()) {
            for (const SlicePiece& p :
                 NineSlice(r, t.border, {static_cast<float>(t.width), static_cast<float>(t.height)}))
                quads_.Quad(tex, p.rect, t.Uv(p.uv0), t.Uv(p.uv1), tint);
            return;
        }
    }
    if (fill < 1) {
        // Filled from the left, as progress bars grow.
        r.size.x *= fill;
        // The texture is cropped by the same share as the rect, so the picture is uncovered from
        // the left instead of being squeezed.
        uv1.x = uv0.x + (uv1.x - uv0.x) * fill;
    }
    quads_.Quad(tex, r, uv0, uv1, tint);
}

void UiRenderer::DrawText(const Text& text, const UiRect& r) {
    if (text.text.empty() || text.fontSize <= 0) return;
    const float size = static_cast<float>(text.fontSize);
    // Glyph metrics are stored at the baked size, and this factor brings them to the wanted one.
    const float k = size / Font::kBakedSize;
    const std::u32string all = DecodeUtf8(text.text);
    const std::vector<std::u32string> lines = font_.Wrap(all, size, r.size.x);
    const float lineHeight = font_.lineGap() * k;
    const float block = lineHeight * static_cast<float>(lines.size());
    // The alignment counts row by row, three to a row: 5 gives row 1 and column 2, middle right.
    const int a = static_cast<int>(text.alignment);
    const int row = a / 3, column = a % 3;  // row 0 upper, 1 middle, 2 lower; column 0 left
    // The upper edge of the first line. For a middle row in a rect 100 high with 40 of text it
    // lies 70 above the bottom, so the block spans 70 to 30.
    float top = row == 0 ? r.max().y : row == 1 ? r.min.y + (r.size.y + block) * 0.5f : r.min.y + block;
    // Shadowed, so that labels read over bright scenery too.
    const Color shade{0, 0, 0, 0.45f * text.color.a};
    for (const std::u32string& line : lines) {
        const float w = font_.Measure(line, size);
        const float x = column == 0 ? r.min.x : column == 1 ? r.min.x + (r.size.x - w) * 0.5f : r.max().x - w;
        const Vector2 baseline(x, top - font_.ascent() * k);
        // The shadow shifts right and down by 4% of the size, but at least one pixel so that small
        // text keeps it. It goes in before the line itself, which covers it.
        const float drop = std::max(1.f, size * 0.04f);
        DrawTextRun(line, baseline + Vector2(drop, -drop), size, shade);
        DrawTextRun(line, baseline, size, text.color);
        top -= lineHeight;
    }
}

void UiRenderer::DrawTextRun(std::u32string_view line, Vector2 baseline, float size, const Color& c) {
    const float k = size / Font::kBakedSize;
    float x = baseline.x;
    for (char32_t ch : line) {
        const Glyph& g = font_.GlyphFor(ch);
        // Glyphs with no width, such as a space, add no quad but still advance the pen.
        if (g.x1 > g.x0) {
            // Glyph y is measured downwards from the baseline, so y1 is the lower edge; it becomes
            // the rect's minimum and pairs with v1.
            const UiRect q{{x + g.x0 * k, baseline.y - g.y1 * k}, {(g.x1 - g.x0) * k, (g.y1 - g.y0) * k}};
            quads_.Quad(fontPicture_.id, q, FontUv({g.u0, g.v1}), FontUv({g.u1, g.v0}), c);
        }
        x += g.advance * k;
    }
}

}  // namespace wt
