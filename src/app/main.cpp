// worktruck: the game's executable.
#include "app/game.h"
#include "app/options.h"
#include "app/script_driver.h"

#include "platform/core/log.h"
#include "platform/system/application.h"

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>

namespace {

void OnInterrupt(int) { wt::Application::Quit(); }

}  // namespace

int main(int argc, char** argv) {
    using namespace wt;
    ParseResult parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) return parsed.exitCode;
    const Options& options = *parsed.options;
    Log::SetStderrLevel(options.logLevel);
    // The desktop entry the window belongs to: Wayland shows that entry's icon for the window, X11 docks
    // group it there. SDL reads the class from the environment; it is set while no other thread runs, and
    // a class the environment already names wins.
    setenv("SDL_VIDEO_X11_WMCLASS", WT_APP_ID, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", WT_APP_ID, 0);

    std::signal(SIGINT, OnInterrupt);
    std::signal(SIGTERM, OnInterrupt);

    Game game;
    // A script starts with no scene unless --scene names one.
    std::string error = game.Start(options, !options.script);
    if (!error.empty()) {
        // What stops the start is for the caller to mend (a damaged data file, a scene or configuration that cannot
        // be used): status 2, as for a bad flag.
        std::cerr << "worktruck: " << error << "\n";
        return 2;
    }
    if (options.script) {
        game.RunFrames(options.leadFrames);
        ScriptDriver driver(game, std::cout, std::cerr);
        if (int code = driver.RunFile(*options.script); code != 0) return code;
    }
    if (options.headless || options.screenshot) {
        long frames = -1;  // forever
        if (options.frames) frames = *options.frames;
        if (options.seconds) {
            const long bySeconds = std::lround(*options.seconds / Game::kHeadlessFrameTime);
            frames = frames < 0 ? bySeconds : std::min(frames, bySeconds);
        }
        // A screenshot of nothing but the first scene takes one frame unless told more.
        if (frames < 0 && options.screenshot && !options.script) frames = 1;
        if (frames < 0 && !options.script) {
            while (game.RunFrames(1000)) {
            }
        } else if (frames > 0) {
            game.RunFrames(frames);
        }
    } else if (!options.script || options.frames || options.seconds) {
        // A script in a window runs its frames and leaves the window open only when told how long.
        game.RunWindow(options.frames, options.seconds);
    }
    if (options.screenshot) {
        if (std::string e = game.WriteScreenshot(*options.screenshot); !e.empty()) {
            std::cerr << "worktruck: " << e << "\n";
            return 1;
        }
        Log::Info("screenshot written to {}", options.screenshot->string());
    }
    return 0;
}
