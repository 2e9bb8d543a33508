#pragma once
// The game as the executable runs it: the engine with its systems, the
// registered component types, the profile and the scene list.
#include "app/game_services.h"
#include "app/options.h"

#include "platform/core/engine.h"

#include <memory>
#include <string>

namespace wt {

class Game {
public:
    static constexpr double kHeadlessFrameTime = 1.0 / 60.0;

    Game();
    ~Game();

    // Opens the profile, reads the scene list and loads the first scene
    // (--scene, or the boot scene when `loadBootScene`). Returns an error text, empty on success.
    std::string Start(const Options& options, bool loadBootScene);

    void Frame() { engine_.Frame(kHeadlessFrameTime); }
    // Runs frames until `count` have run or the game asked to quit; false when it quit.
    bool RunFrames(long count);

    Engine& engine() { return engine_; }
    // The local ad networks, consent, analytics and review; null before Start.
    LocalSdks* sdks() { return services_.sdks(); }

private:
    Engine engine_;
    GameServices services_;
};

// Every component type of the game and of the platform, by name.
void RegisterAllTypes();

}  // namespace wt
