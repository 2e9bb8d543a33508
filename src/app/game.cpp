#include "app/game.h"

#include "level/game_design.h"
#include "level/save_notice.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/sdl_audio_backend.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/prefs/prefs.h"
#include "platform/render/render_system.h"
#include "platform/render/ui_pointer.h"
#include "platform/render/window.h"
#include "platform/render/window_events.h"
#include "platform/system/application.h"

#include <SDL.h>

#include <charconv>
#include <cstdlib>
#include <string>
#include <string_view>

namespace wt {
namespace {

// A scene of the list by its index or its name.
std::optional<int> SceneChoice(const SceneManager& scenes, const std::string& asked) {
    int index = -1;
    auto [end, ec] = std::from_chars(asked.data(), asked.data() + asked.size(), index);
    if (ec != std::errc() || end != asked.data() + asked.size()) return scenes.IndexOf(asked);
    if (index < 0 || index >= static_cast<int>(scenes.list().size())) return std::nullopt;
    return index;
}

// "0 Boot, 1 MainMenu, 2 GamePlay"
std::string SceneListText(const SceneManager& scenes) {
    std::string text;
    for (size_t i = 0; i < scenes.list().size(); ++i)
        text += (i ? ", " : "") + std::to_string(i) + " " + scenes.list()[i].name;
    return text;
}

}  // namespace

Game::Game() {
    RegisterAllTypes();
    // In frame order: input, then the pointer on the canvas, physics, drawing (after physics, which
    // records the bodies' steps for it) and sound.
    engine_.AddSystem(std::make_shared<InputSystem>());
    engine_.AddSystem(std::make_shared<UiPointer>());
    engine_.AddSystem(std::make_shared<PhysicsSystem>());
    engine_.AddSystem(std::make_shared<AudioSystem>());
}

Game::~Game() {
    engine_.DestroyAll();
    // The SDKs go before the engine: their worker may still owe callbacks.
    services_.Stop();
    // The sound device stops before SDL goes; the GL objects go while the context lives.
    if (AudioSystem* audio = engine_.GetSystem<AudioSystem>()) audio->SetBackend(nullptr);
    if (render_) render_->Shutdown();
    events_.reset();
    window_.reset();
    Prefs::Close();
}

std::string Game::OpenWindow(const Options& options) {
    const bool offscreen = options.screenshot.has_value();
    // A screenshot needs no display: SDL's offscreen driver renders on Mesa through EGL. A driver named
    // in SDL_VIDEODRIVER still wins.
    if (offscreen && !std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    WindowOptions wo;
    wo.hidden = offscreen;
    wo.vsync = !offscreen;
    const char* gl = std::getenv("WORKTRUCK_GL");
    wo.preferEs = gl && std::string_view(gl) == "es";
    wo.icon = Content::Root() / "icons" / "worktruck_256.png";
    window_ = std::make_unique<Window>();
    if (std::string e = window_->Open(wo); !e.empty()) {
        if (window_->noDisplay()) {
            e += ": run with --headless to play without a window, or with SDL_VIDEODRIVER=offscreen to draw off screen";
        } else if (!offscreen) {
            e += " (run with --headless to play without a window)";
        }
        window_.reset();
        return e;
    }
    events_ = std::make_unique<WindowEvents>();
    render_ = std::make_shared<RenderSystem>(*window_);
    if (!render_->error().empty()) {
        std::string e = "cannot draw: " + render_->error();
        render_->Shutdown();
        render_.reset();
        events_.reset();
        window_.reset();
        return e;
    }
    render_->SetPresent(!offscreen);
    engine_.AddSystem(render_);
    int w = 0, h = 0, ww = 0, wh = 0;
    window_->DrawableSize(w, h);
    window_->Size(ww, wh);
    // A high-density screen draws more pixels than the window has units; the pointer is scaled to match.
    const std::string units =
        ww == w && wh == h ? "" : " (" + std::to_string(ww) + "x" + std::to_string(wh) + " in window units)";
    Log::Info("window {}x{}{}{}: OpenGL {}", w, h, units, offscreen ? " (off screen)" : "", window_->description());

    if (!offscreen && !options.headless) {
        std::string error;
        if (auto device = SdlAudioBackend::Open(error)) {
            Log::Info("sound: {}", device->deviceDescription());
            engine_.GetSystem<AudioSystem>()->SetBackend(std::move(device));
        } else {
            Log::Warning("no sound: {}", error);
        }
    }
    return {};
}

std::string Game::Start(const Options& options, bool loadBootScene) {
    if (options.content) Content::SetRoot(*options.content);
    if (Content::Root().empty()) return Content::Problem();
    std::string problem;
    const auto profile = options.profile ? *options.profile : Prefs::DefaultPath(&problem);
    if (profile.empty()) return problem + "; give the profile's file with --profile FILE";
    Log::Info("worktruck {}: content {}, profile {}", WT_VERSION, Content::Root().string(), profile.string());
    if (!options.headless || options.screenshot)
        if (std::string e = OpenWindow(options); !e.empty()) return e;
    Prefs::Open(profile);
    GameDesign::showFpsAsked = options.showFps;
    SaveNotice::Create();
    if (std::string e = services_.Start(options, profile, engine_); !e.empty()) return e;
    SceneManager& scenes = engine_.scenes();
    // Headless, a scene loaded in the background is ready at the end of the frame that asked for it.
    scenes.SetWaitForLoads(options.headless);
    const auto listFile = Content::Root() / "scenes.json";
    if (!scenes.LoadList(listFile)) return "cannot read the scene list " + listFile.string();
    if (!options.scene && !loadBootScene) return {};
    const std::string scene = options.scene.value_or("0");
    const std::optional<int> index = SceneChoice(scenes, scene);
    if (!index)
        return "--scene: \"" + scene + "\" is not in the scene list (" + SceneListText(scenes) + ") of " +
               listFile.string();
    return scenes.LoadSceneNow(*index);
}

void Game::PollWindow() {
    if (!window_) return;
    if (!events_->Poll(*window_, *engine_.GetSystem<InputSystem>(), render_.get())) Application::Quit();
}

void Game::Frame() {
    PollWindow();
    engine_.Frame(kHeadlessFrameTime);
}

bool Game::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        if (Application::QuitRequested()) return false;
        Frame();
    }
    return !Application::QuitRequested();
}

void Game::RunWindow(std::optional<long> frames, std::optional<double> seconds) {
    const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    double dt = kHeadlessFrameTime;  // the first frame has no previous one to measure from
    for (long n = 0; !frames || n < *frames; ++n) {
        if (seconds && engine_.clock().unscaledTimePrecise() >= *seconds - 1e-9) break;
        PollWindow();
        if (Application::QuitRequested()) break;
        // The clock caps a long frame (a stall, a window drag), so the game steps on instead of racing to catch up.
        engine_.Frame(dt);
        // Minimised, nothing is drawn or waits for vsync: the game steps on at a gentle pace instead of spinning.
        if (window_ && window_->minimised()) SDL_Delay(16);
        const Uint64 now = SDL_GetPerformanceCounter();
        dt = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
    }
}

std::string Game::WriteScreenshot(const std::filesystem::path& file) {
    if (!render_) return "no picture to write: the game has no renderer";
    Picture p = render_->ReadFrame();
    if (p.rgba.empty()) return "no frame has been drawn to write to " + file.string();
    return WritePng(p, file);
}

}  // namespace wt
