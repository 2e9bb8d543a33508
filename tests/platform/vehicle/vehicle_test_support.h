#pragma once
// A fresh engine with the vehicle types, and frames of 1/60 s.
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"

#include <memory>
#include <string>

namespace wt::test {

class VehicleTest : public ::testing::Test {
protected:
    VehicleTest() {
        Log::SetStderrEnabled(false);
        RegisterUiTypes();
        RegisterVehicleTypes();
    }

    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) engine.Frame(1.0 / 60.0);
    }

    // Makes a scene from its text the active one; false (with the errors reported) when it does not load.
    bool LoadScene(const std::string& json) {
        SceneBuild build = SceneLoader::LoadText(json, "vehicle_test.json");
        if (!build.ok()) {
            ADD_FAILURE() << build.ErrorText();
            return false;
        }
        engine.ReplaceActiveScene(std::make_unique<Scene>("VehicleTest", -1), std::move(build.roots));
        return true;
    }

    Engine engine;
};

}  // namespace wt::test
