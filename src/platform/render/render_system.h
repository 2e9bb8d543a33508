#pragma once
// Drawing in the frame loop: after LateUpdate, the 3D scene and then every
// canvas over it, into an off-screen target that is copied to the window.
// Also keeps the bodies' poses of the last two physics steps, so that the
// scene is drawn between them (smooth motion at any frame rate).
#include "platform/core/engine_system.h"
#include "platform/render/canvas_viewport.h"
#include "platform/render/gl_textures.h"
#include "platform/render/render_target.h"
#include "platform/render/scene_renderer.h"
#include "platform/render/ui_renderer.h"

#include <memory>
#include <string>

namespace wt {

class Window;

struct FrameStats {
    SceneStats scene;
    UiStats ui;
};

class RenderSystem : public EngineSystem {
public:
    // Needs the window's context current. Check error() before use.
    explicit RenderSystem(Window& window);
    ~RenderSystem() override;
    // Empty when every shader, the font and the target are ready.
    const std::string& error() const { return error_; }

    // Lets go of every GL object while the context is still there; nothing draws after it.
    void Shutdown();

    void FixedStep(float dt) override;
    void Draw() override;

    // Swapping shows each frame; screenshot runs do without (nothing to show, no waiting for vsync).
    void SetPresent(bool present) { present_ = present; }
    // The last frame drawn, as the window showed it.
    Picture ReadFrame() const { return target_ ? target_->Read() : Picture{}; }
    const FrameStats& lastFrame() const { return stats_; }
    // Where the canvas sits in the window, for mapping the pointer.
    const CanvasViewport& canvas() const { return canvas_; }
    int drawableHeight() const { return height_; }

    static RenderSystem* Current();

private:
    Window& window_;
    std::unique_ptr<GlTextures> textures_;
    std::unique_ptr<SceneRenderer> scene_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<RenderTarget> target_;
    CanvasViewport canvas_;
    FrameStats stats_;
    int width_ = 0, height_ = 0;
    bool present_ = true;
    std::string error_;
};

}  // namespace wt
