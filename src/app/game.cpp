#include "app/game.h"

#include "platform/audio/audio_system.h"
#include "platform/core/content.h"
#include "platform/core/log.h"
#include "platform/core/scene_manager.h"
#include "platform/input/input_system.h"
#include "platform/physics/physics_system.h"
#include "platform/prefs/prefs.h"
#include "platform/system/application.h"

#include <charconv>

namespace wt {

Game::Game() {
    RegisterAllTypes();
    engine_.AddSystem(std::make_shared<InputSystem>());
    engine_.AddSystem(std::make_shared<PhysicsSystem>());
    engine_.AddSystem(std::make_shared<AudioSystem>());
}

Game::~Game() {
    engine_.DestroyAll();
    // The SDKs go before the engine: their worker may still owe callbacks.
    services_.Stop();
    Prefs::Close();
}

std::string Game::Start(const Options& options, bool loadBootScene) {
    if (options.content) Content::SetRoot(*options.content);
    const auto profile = options.profile ? *options.profile : Prefs::DefaultPath();
    Log::Info("worktruck {}: content {}, profile {}", WT_VERSION, Content::Root().string(), profile.string());
    Prefs::Open(profile);
    if (std::string e = services_.Start(options, profile, engine_); !e.empty()) return e;
    SceneManager& scenes = engine_.scenes();
    // Headless, a scene loaded in the background is ready at the end of the frame that asked for it.
    scenes.SetWaitForLoads(options.headless);
    const auto listFile = Content::Root() / "scenes.json";
    if (!scenes.LoadList(listFile)) return "cannot read the scene list " + listFile.string();
    if (!options.scene && !loadBootScene) return {};
    std::string scene = options.scene.value_or("0");
    int index = -1;
    auto [end, ec] = std::from_chars(scene.data(), scene.data() + scene.size(), index);
    if (ec != std::errc() || end != scene.data() + scene.size()) {
        auto found = scenes.IndexOf(scene);
        if (!found) return "scene \"" + scene + "\" is not in the scene list";
        index = *found;
    }
    return scenes.LoadSceneNow(index);
}

bool Game::RunFrames(long count) {
    for (long i = 0; i < count; ++i) {
        if (Application::QuitRequested()) return false;
        Frame();
    }
    return !Application::QuitRequested();
}

}  // namespace wt
