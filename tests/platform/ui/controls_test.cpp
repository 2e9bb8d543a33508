/*
 * Checks that Slider and Scrollbar keep their values in range, round them to whole numbers or
 * steps, and tell listeners only about real changes. Most tests put a bare control on a new
 * object, set values and read them back; those about scene data load ui/menu.json first. The table
 * tests reuse one control, so each row sets the limits or steps before it sets the value. The rest
 * check element fields and the type registry.
 */
#include "ui_test.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

using namespace wt;
using namespace wt::test;

namespace {

class ControlsTest : public UiTest {};

TEST_F(ControlsTest, SliderKeepsItsValueWithinItsLimits) {
    struct Case {
        float min, max;
        bool whole;
        float set, expected;
    };
    // With the limits reversed, 5..1, the result is the maximum, 1. In 0.5..2.5 with whole
    // numbers, 2.5 must become 2, since 3 would pass the limit.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 2, 1},         {0, 1, false, -1, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.6f, 4},      {0, 10, true, 11, 10},
        {5, 1, false, 0, 1},         {0.5f, 2.5f, true, 2.5f, 2}, {-3, -1, true, 0, -1},
    };
    GameObject* go = CreateGameObject("Slider");
    auto* s = go->AddComponent<Slider>();
    for (const Case& c : cases) {
        s->minValue = c.min;
        s->maxValue = c.max;
        s->wholeNumbers = c.whole;
        s->SetValue(c.set);
        EXPECT_EQ(s->value(), c.expected) << c.min << ".." << c.max << (c.whole ? " whole" : "") << " set " << c.set;
    }
}

TEST_F(ControlsTest, SliderTellsListenersOnlyOfChanges) {
    auto* s = CreateGameObject("Slider")->AddComponent<Slider>();
    std::vector<float> heard;
    s->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    s->SetValue(0.5f);
    s->SetValue(0.5f);
    s->SetValue(3);  // clamped to 1
    // NaN compares unequal to every number, so a plain test for change would announce it.
    s->SetValue(std::numeric_limits<float>::quiet_NaN());
    s->SetValueWithoutNotify(0);
    // Five calls leave two entries: the repeated 0.5 is silent, 3 is heard as the clamped 1, and
    // the last call changes the value without a notification.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));
    EXPECT_EQ(s->value(), 0);
}

TEST_F(ControlsTest, SliderFollowsLimitsChangedLater) {
    auto* s = CreateGameObject("Slider")->AddComponent<Slider>();
    s->maxValue = 10;
    s->SetValue(8);
    // No SetValue follows, so the new limit must be applied by the time the value is read: 8 reads
    // as 5, which is the full range, 1.
    s->maxValue = 5;
    EXPECT_EQ(s->value(), 5);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 1);
}

TEST_F(ControlsTest, ValuesFromSceneDataAreBroughtWithinRangeAtAwake) {
    ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / "ui/menu.json", "Menu"), "");
    auto* volume = FindByPath("Canvas/Volume")->GetComponent<Slider>();
    EXPECT_EQ(volume->value(), 10);
    // Reading through the type descriptor gives the same 10, so the value written out is in range
    // too.
    EXPECT_EQ(TypeRegistry::Get().Find("Slider")->FindField("value")->toJson(*volume), 10);
    EXPECT_EQ(FindByPath("Canvas/Gear")->GetComponent<Scrollbar>()->value(), 0.5f);
}

TEST_F(ControlsTest, ScrollbarStopsOnItsSteps) {
    struct Case {
        int steps;
        float set, expected;
    };
    // With n steps the stops lie 1/(n-1) apart. For 3 steps, 0.3 * 2 = 0.6 rounds to 1, which is
    // 0.5; for 5 steps, 0.6 * 4 = 2.4 rounds to 2, again 0.5. With 0 or 1 steps the value is only
    // held to 0..1.
    const Case cases[] = {
        {0, 0.3f, 0.3f}, {0, 1.5f, 1}, {0, -2, 0},   {1, 0.3f, 0.3f},
        {3, 0.3f, 0.5f}, {3, 0.2f, 0}, {3, 0.8f, 1}, {5, 0.6f, 0.5f},
    };
    auto* bar = CreateGameObject("Bar")->AddComponent<Scrollbar>();
    for (const Case& c : cases) {
        bar->numberOfSteps = c.steps;
        bar->SetValue(c.set);
        EXPECT_FLOAT_EQ(bar->value(), c.expected) << c.steps << " steps, set " << c.set;
    }
}

TEST_F(ControlsTest, ScrollbarTellsListenersOfChanges) {
    auto* bar = CreateGameObject("Bar")->AddComponent<Scrollbar>();
    bar->numberOfSteps = 3;
    std::vector<float> heard;
    bar->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    bar->SetValue(0.6f);
    // 0.55 * 2 = 1.1 and the earlier 0.6 * 2 = 1.2 both round to stop 1, so nothing is announced.
    bar->SetValue(0.55f);  // the same step
    bar->SetValue(0);
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 0}));
}

TEST_F(ControlsTest, ElementsTakeTheirDefaultsAndSceneValues) {
    ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / "ui/menu.json", "Menu"), "");
    auto* title = FindByPath("Canvas/Title")->GetComponent<Text>();
    EXPECT_EQ(title->text, "Level #  1");
    EXPECT_EQ(title->alignment, TextAlignment::UpperLeft);
    EXPECT_EQ(title->fontSize, 32);
    auto* rect = FindByPath("Canvas/Play")->GetComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta, Vector2(100, 100));
    EXPECT_EQ(rect->anchorMin, Vector2(0.5f));
    EXPECT_EQ(rect->pivot, Vector2(0.5f));
}

TEST_F(ControlsTest, EveryUiTypeIsRegisteredForSceneFiles) {
    for (const char* name : {"Canvas", "RectTransform", "Text", "Image", "Button", "Slider", "Scrollbar", "Animator"}) {
        const TypeDesc* d = TypeRegistry::Get().Find(name);
        ASSERT_NE(d, nullptr) << name;
        // Being listed is not enough: the descriptor must also have its create set.
        EXPECT_TRUE(d->create) << name;
    }
    EXPECT_NE(TypeRegistry::Get().Find("Slider")->FindField("interactable"), nullptr);
    EXPECT_NE(TypeRegistry::Get().Find("Animator")->FindField("controller"), nullptr);
}

}  // namespace
