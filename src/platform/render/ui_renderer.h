#pragma once
// Draws every canvas element: images (tinted, partly filled, aspect kept),
// texts, buttons with their pressed and greyed-out looks, sliders, scroll
// bars and the on-screen joystick, each turned as its rotation says, all
// through one UiBatch. Pictures, glyphs and plain rectangles come from the
// shared UI atlas, so they batch together.
#include "platform/render/font.h"
#include "platform/render/gl_textures.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_walk.h"

#include <memory>
#include <string>
#include <vector>

namespace wt {

class Component;
class GameObject;
class Image;
class Selectable;
class Text;

struct UiStats {
    int batches = 0;
    int quads = 0;
};

class UiRenderer {
public:
    explicit UiRenderer(GlTextures& textures);
    // Empty when the font and the shader are ready.
    const std::string& error() const { return error_; }

    // Draws all canvases into the viewport (window pixels). `held` are the controls held down (every
    // finger's and the mouse's), drawn pressed; so is every image whose heldLook is set.
    UiStats Draw(int x, int y, int w, int h, const std::vector<const Selectable*>& held);
    // The quads of the last frame drawn, in canvas pixels.
    const UiQuads& quads() const { return quads_; }

private:
    // Puts every picture the scenes' images show into the atlas when a scene has loaded.
    void LoadScenePictures();
    void DrawElement(GameObject& go, const UiPlace& place, const std::vector<const Selectable*>& held);
    void DrawImage(const Image& image, const UiRect& r, Color tint);
    void DrawText(const Text& text, const UiRect& r);
    void DrawTextRun(std::u32string_view line, Vector2 baseline, float size, const Color& c);
    void Solid(const UiRect& r, const Color& c);

    // A coordinate of the font's atlas (0..1, top row first) in the UI atlas.
    Vector2 FontUv(Vector2 uv) const { return fontPicture_.Uv(uv); }

    GlTextures& textures_;
    UiQuads quads_;
    UiBatch batch_;
    Font font_;
    GlTexture fontPicture_;
    std::weak_ptr<GameObject> sceneSeen_;  // the first root of the active scene when its pictures were loaded
    std::string error_;
};

// The look of a control's graphic: pressed darkens it, not interactable greys it out.
Color ControlTint(const Color& base, bool interactable, bool pressed);

}  // namespace wt
