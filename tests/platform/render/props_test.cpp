/*
 * Checks the shipped prop prefabs against the sizes expected of them. Each parameter names a
 * prefab file and its size; the fixture registers the component types and points Content at the
 * real content folder before the test loads the file. The test then instantiates the prefab, and
 * Measure walks the object tree and merges its meshes into one world-space box for the comparison.
 */
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/prefab.h"
#include "platform/core/register_types.h"
#include "platform/core/transform.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/primitives.h"
#include "platform/render/register_types.h"

#include <glm/common.hpp>

#include <functional>

using namespace wt;

namespace {

struct Extent {
    // Starts inside out so that the first corner replaces both ends. Without any mesh it stays
    // that way, which the mesh count shows.
    Vector3 min{1e9f}, max{-1e9f};
    int meshes = 0;
};

// The world-space box around every mesh renderer's shape in an instance.
Extent Measure(GameObject& root) {
    Extent e;
    // A std::function rather than a plain lambda, because it calls itself for the children.
    std::function<void(GameObject&)> visit = [&](GameObject& go) {
        if (const MeshRenderer* r = go.GetComponent<MeshRenderer>()) {
            ++e.meshes;
            const glm::mat4 m = go.transform()->localToWorldMatrix();
            const Bounds b = MakeShape(r->mesh).bounds();
            // The bits of i pick the low or high end of each axis: i = 5 takes max x, min y and
            // max z. All eight corners are needed, since a rotation can make any of them the
            // outermost.
            for (int i = 0; i < 8; ++i) {
                const glm::vec4 corner((i & 1) ? b.max.x : b.min.x, (i & 2) ? b.max.y : b.min.y,
                                       (i & 4) ? b.max.z : b.min.z, 1.f);
                const Vector3 p(m * corner);
                e.min = glm::min(e.min, p);
                e.max = glm::max(e.max, p);
            }
        }
        // Children are visited even where the parent has no renderer of its own.
        for (size_t i = 0; i < go.transform()->childCount(); ++i) visit(*go.transform()->GetChild(i)->gameObject());
    };
    visit(root);
    return e;
}

struct PropCase {
    const char* file;
    Vector3 size;  // the shell's outer size, metres (width, height, length)
};

class Props : public ::testing::TestWithParam<PropCase> {
protected:
    Props() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterRenderTypes();
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        Assets::ClearCache();
    }
    // The instances go first, then the cached assets they were made from.
    ~Props() override {
        engine.DestroyAll();
        Assets::ClearCache();
    }
    Engine engine;
};

// Each prop loads, is made of shapes, stands on the ground at its origin and has the size its file says.
TEST_P(Props, StandsOnTheGroundAtItsSize) {
    const auto prefab = Assets::Load<Prefab>(std::string("prefabs/props/") + GetParam().file);
    GameObject* go = Instantiate(*prefab->root());
    const Extent e = Measure(*go);
    EXPECT_GE(e.meshes, 2);
    EXPECT_NEAR(e.min.y, 0.f, 0.05f) << "its lowest point is on the ground";
    const Vector3 size = e.max - e.min;
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(size[k], GetParam().size[k], 0.05f) << "axis " << k;
    // Centring is checked on x alone, so a prop may reach further to one side along z.
    EXPECT_NEAR((e.min.x + e.max.x) * 0.5f, 0.f, 0.1f) << "centred on its origin";
}

// Resizing a prop by more than 5 cm on any axis means changing its entry here as well.
INSTANTIATE_TEST_SUITE_P(Shipped, Props,
                         ::testing::Values(PropCase{"vehicle_body.json", {2.7f, 3.05f, 6.46f}},
                                           PropCase{"building.json", {10.6f, 12.4f, 10.6f}},
                                           PropCase{"tree.json", {3.f, 6.f, 3.f}},
                                           PropCase{"street_lamp.json", {0.5f, 5.f, 1.525f}}));

}  // namespace
