#pragma once
// The game as the executable runs it: the engine with its systems, the
// registered component types, the profile and the scene list; and, unless
// headless, the window that draws it, the sound device and the real clock.
#include "app/game_services.h"
#include "app/options.h"

#include "platform/core/engine.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace wt {

class RenderSystem;
class Window;
class WindowEvents;

class Game {
public:
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    Game();
    ~Game();

    // Opens the profile, the window when there is to be one (not --headless, or --screenshot), reads the
    // scene list and loads the first scene (--scene, or the boot scene when `loadBootScene`).
    // Returns an error text, empty on success.
    std::string Start(const Options& options, bool loadBootScene);

    // One frame of 1/60 s, as headless runs and scripts take them (drawn too when there is a window).
    void Frame();
    // Runs frames until `count` have run or the game asked to quit; false when it quit.
    bool RunFrames(long count);
    // The window's loop: frames at the real frame time until `frames` have run, `seconds` of real time
    // have passed, the window is closed or the game quits.
    void RunWindow(std::optional<long> frames, std::optional<double> seconds);

    // Writes the last frame drawn; an error text when there is no picture or the file cannot be written.
    std::string WriteScreenshot(const std::filesystem::path& file);

    Engine& engine() { return engine_; }
    // Null when headless.
    RenderSystem* render() { return render_.get(); }
    // The local ad networks, consent, analytics and review; null before Start.
    LocalSdks* sdks() { return services_.sdks(); }

private:
    std::string OpenWindow(const Options& options);
    void PollWindow();

    Engine engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<WindowEvents> events_;
    std::shared_ptr<RenderSystem> render_;
    GameServices services_;
};

// Every component type of the game and of the platform, by name.
void RegisterAllTypes();

}  // namespace wt
