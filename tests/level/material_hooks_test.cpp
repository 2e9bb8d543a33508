/*
 * Checks that a component can register itself as the current material hooks, that calls made
 * through the registration reach it, and that destroying its object ends the registration.
 */
#include <gtest/gtest.h>

#include "level/material_hooks.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"

using namespace wt;

namespace {

class FakeApplier : public Component, public MaterialHooks {
public:
    int defaults = 0;
    void Default() override { ++defaults; }
    void Awake() override { MaterialHooks::Register(*this, *this); }
};

}  // namespace

TEST(MaterialHooks, AHookLivesAsLongAsItsComponent) {
    Log::SetStderrEnabled(false);
    Engine engine;
    EXPECT_EQ(MaterialHooks::Registered(), nullptr);
    auto* applier = CreateGameObject("Applier")->AddComponent<FakeApplier>();
    ASSERT_EQ(MaterialHooks::Registered(), static_cast<MaterialHooks*>(applier));
    MaterialHooks::Registered()->Default();
    EXPECT_EQ(applier->defaults, 1);
    // The registration is checked after a full frame, because the frame carries out the removal.
    Destroy(applier->gameObject());
    engine.Frame(1.0 / 60);
    EXPECT_EQ(MaterialHooks::Registered(), nullptr);
}
