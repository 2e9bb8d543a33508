#pragma once
// The services' engine (local ad networks, the façade) with the reward
// components registered and the reward fixture scenes as the scene list.
#include "services/services_fixture.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace wt::test {

class RewardsTest : public ServicesTest {
protected:
    RewardsTest();
    ~RewardsTest() override;

    // Every network full and quick, the façade up with videos ready.
    void VideosReady();
    // The networks up but with nothing to show.
    void NoVideos();
    // Closes the rewarded video on screen, if one is.
    void CloseVideoIfShown() {
        if (OverlayPanel("Rewarded")) CloseFullScreenAd("Rewarded");
    }
    // Loads the scene of that name from the list, now.
    void Load(const std::string& scene);

    static GameObject* At(const std::string& path) {
        GameObject* go = FindByPath(path);
        if (!go) throw std::runtime_error("no object " + path);
        return go;
    }
    static bool Active(const std::string& path) { return At(path)->activeSelf(); }

private:
    std::filesystem::path oldRoot_;
};

}  // namespace wt::test
