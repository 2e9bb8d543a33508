#include "platform/render/render_system.h"

#include "platform/core/engine.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/window.h"

#include <algorithm>

namespace wt {

RenderSystem::RenderSystem(Window& window) : window_(window) {
    textures_ = std::make_unique<GlTextures>();
    target_ = std::make_unique<RenderTarget>();
    scene_ = std::make_unique<SceneRenderer>(*textures_);
    ui_ = std::make_unique<UiRenderer>(*textures_);
    if (!scene_->error().empty())
        error_ = scene_->error();
    else if (!ui_->error().empty())
        error_ = ui_->error();
}

// The GL objects go while the context is still current.
RenderSystem::~RenderSystem() { Shutdown(); }

void RenderSystem::Shutdown() {
    ui_.reset();
    scene_.reset();
    target_.reset();
    textures_.reset();
    if (error_.empty()) error_ = "the renderer has shut down";
}

RenderSystem* RenderSystem::Current() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetSystem<RenderSystem>() : nullptr;
}

void RenderSystem::FixedStep(float) {
    if (scene_) scene_->bodies().AfterFixedStep();
}

void RenderSystem::Draw() {
    Engine* engine = Engine::Current();
    if (!engine || !error_.empty()) return;
    window_.DrawableSize(width_, height_);
    // The whole picture, 3D view and canvas alike, is the 16:9 band the canvas fits: a window of
    // another shape gets black bars, so full-screen panels cover everything and the HUD sits at the
    // picture's edges.
    canvas_ = CanvasViewport::Fit(width_, height_);
    if (!target_->Resize(canvas_.width, canvas_.height)) return;  // minimised, or the driver is out of memory
    const Clock& clock = engine->clock();
    // How far game time has run past the last physics step, as a share of a step.
    const double sinceStep = clock.timePrecise() - static_cast<double>(clock.fixedTime());
    const float alpha = static_cast<float>(std::clamp(sinceStep / Clock::kFixedDeltaTime, 0.0, 1.0));
    stats_.scene = scene_->Draw(target_->framebuffer(), canvas_.width, canvas_.height, alpha, clock.unscaledDeltaTime(),
                                clock.time());
    const UiPointer* pointer = engine->GetSystem<UiPointer>();
    glBindFramebuffer(GL_FRAMEBUFFER, target_->framebuffer());
    const std::vector<const Selectable*> held = pointer ? pointer->held() : std::vector<const Selectable*>{};
    stats_.ui = ui_->Draw(0, 0, canvas_.width, canvas_.height, held);
    if (present_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        target_->BlitToWindow(canvas_.x, canvas_.y);
        window_.Swap();
    }
}

}  // namespace wt
