#pragma once
// Draws every canvas element: images (tinted, partly filled, aspect kept),
// texts, buttons with their pressed and greyed-out looks, sliders, scroll
// bars and the on-screen joystick, all through one UiBatch.
#include "platform/render/font.h"
#include "platform/render/gl_textures.h"
#include "platform/render/ui_batch.h"
#include "platform/render/ui_walk.h"

#include <string>

namespace wt {

class Component;
class GameObject;
class Image;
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

    // Draws all canvases into the viewport (window pixels). `pressed` is the control held down by the pointer.
    UiStats Draw(int x, int y, int w, int h, const Component* pressed);

private:
    void DrawElement(GameObject& go, const UiPlace& place, const Component* pressed);
    void DrawImage(const Image& image, const UiRect& r, Color tint);
    void DrawText(const Text& text, const UiRect& r);
    void DrawTextRun(std::u32string_view line, Vector2 baseline, float size, const Color& c);
    void Solid(const UiRect& r, const Color& c);

    GlTextures& textures_;
    UiBatch batch_;
    Font font_;
    GLuint fontTexture_ = 0;
    std::string error_;
};

// The look of a control's graphic: pressed darkens it, not interactable greys it out.
Color ControlTint(const Color& base, bool interactable, bool pressed);

}  // namespace wt
