/*
 * Checks that a see-through box's tint depends on the eye's distance to the nearest part of the
 * box, from nothing inside it to full a few metres away.
 */
#include <gtest/gtest.h>

#include "platform/render/scene_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

using namespace wt;

// A goal's see-through box as the renderer draws it: a unit box moved, turned and scaled to 8 x 3 x 6 m.
TEST(MarkerFade, TheTintGoesAsTheEyeComesToTheBox) {
    const Vector3 size(8, 3, 6);
    glm::mat4 model = glm::translate(glm::mat4(1.f), Vector3(100, 1.5f, -40));
    model = glm::rotate(model, glm::radians(90.f), Vector3(0, 1, 0));
    model = glm::scale(model, size);
    // The quarter turn puts the 8 m side along z and the 6 m side along x, so the half sizes are 3
    // in x and 4 in z. The top is at 1.5 + 1.5 = 3, which leaves an eye at 4.5 just 1.5 m above
    // it.
    const struct {
        const char* name;
        Vector3 eye;
        float fade;
    } cases[] = {
        {"inside", {101, 2, -41}, 0.f},
        {"1.5 m over its top", {100, 4.5f, -40}, 0.5f},
        {"3.5 m beside its long side (turned: along x now)", {100 + 3 + 3.5f, 1.5f, -40}, 1.f},
        {"2 m beyond its end (turned: along z now)", {100, 1.5f, -40 - 4 - 2}, MarkerFade(2)},
        {"far off", {0, 10, 0}, 1.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MarkerFadeAt(model, size, c.eye), c.fade, 1e-4f);
    }
    EXPECT_LT(MarkerFade(1), MarkerFade(2));
    EXPECT_GT(MarkerFade(2), 0.5f);
}
