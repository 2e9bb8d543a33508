/*
 * Checks how a Button runs the bindings and code listeners of its onClick event, and how the scene
 * loader rejects bindings it cannot resolve. The fixture tests load ui/menu.json afresh, find a
 * button by path, press it and compare Recorder::journal with the calls expected. That journal is
 * static and shared by the recorders in a scene, so a test that presses more than once clears it
 * in between. The loader tests build small scenes from text and compare the error text word for
 * word.
 */
#include "ui_test.h"

#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/button.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

using namespace wt;
using namespace wt::test;

namespace {

using Journal = std::vector<std::string>;

class ButtonTest : public UiTest {
protected:
    // An empty string from LoadFileNow means success. A fatal assertion in SetUp keeps the test
    // body from running, so the bodies can rely on the menu being loaded.
    void SetUp() override { ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / "ui/menu.json", "Menu"), ""); }
    // Null stands both for no object at the path and for an object without a Button.
    static Button* ButtonAt(const char* path) {
        GameObject* go = FindByPath(path);
        return go ? go->GetComponent<Button>() : nullptr;
    }
};

TEST_F(ButtonTest, PressRunsBindingsInOrderWithTheirArgumentsThenListeners) {
    Button* play = ButtonAt("Canvas/Play");
    ASSERT_NE(play, nullptr);
    play->onClick.AddListener([] { Recorder::journal.push_back("listener"); });
    EXPECT_TRUE(play->Press());
    // The entries read label, method, argument. The bindings cover a call without argument and
    // text, int, float and bool arguments, on two targets in turn, so a wrong order or a lost
    // argument changes the list. The listener comes last.
    EXPECT_EQ(Recorder::journal, (Journal{"gm.Ping", "sound.Say next", "gm.Add 3", "gm.Scale 2", "sound.Scale 0.5",
                                          "gm.Toggle false", "listener"}));
}

TEST_F(ButtonTest, RemovingListenersKeepsTheBindings) {
    Button* go = ButtonAt("Canvas/Row/Go");
    go->onClick.AddListener([] { Recorder::journal.push_back("listener"); });
    // Only callbacks added in code go away; the two bindings read from the scene still run.
    go->onClick.RemoveAllListeners();
    go->Press();
    EXPECT_EQ(Recorder::journal, (Journal{"row.Ping", "gm.Add 1"}));
}

TEST_F(ButtonTest, PressIsRefusedWithTheReason) {
    struct Case {
        const char* path;
        const char* why;
    };
    // An empty reason marks the one button that may be pressed; the others each fail for a
    // different cause.
    const Case cases[] = {
        {"Canvas/Play", ""},
        {"Canvas/Locked", "not interactable"},
        {"Canvas/Off", "disabled"},
        {"Canvas/Panel/Hidden", "inactive in the hierarchy"},
    };
    for (const Case& c : cases) {
        // The Play row fills the journal, which would break the emptiness check of the rows after
        // it.
        Recorder::journal.clear();
        Button* b = ButtonAt(c.path);
        ASSERT_NE(b, nullptr) << c.path;
        EXPECT_EQ(b->WhyNotPressable(), c.why) << c.path;
        // Both expectations follow from the reason: "" means Press returns true and something is
        // recorded, while "disabled" means it returns false and nothing runs.
        EXPECT_EQ(b->Press(), std::string(c.why).empty()) << c.path;
        EXPECT_EQ(Recorder::journal.empty(), !std::string(c.why).empty()) << c.path;
    }
}

TEST_F(ButtonTest, ActivatingTheParentMakesItPressable) {
    // Only the parent is switched on. Hidden's own active flag must already be set, or the press
    // would still be refused.
    FindByPath("Canvas/Panel")->SetActive(true);
    EXPECT_TRUE(ButtonAt("Canvas/Panel/Hidden")->Press());
    EXPECT_EQ(Recorder::journal, (Journal{"gm.Ping"}));
}

TEST_F(ButtonTest, BindingWhoseTargetIsGoneIsSkipped) {
    Destroy(FindByPath("Canvas/Sound"));
    Frames();
    // Makes sure the target is gone before the press, so that the missing entries below can be put
    // down to it.
    ASSERT_EQ(FindByPath("Canvas/Sound"), nullptr);
    ButtonAt("Canvas/Play")->Press();
    // The two sound calls drop out, and the gm calls around them still run in order: a dead target
    // skips its own binding, not the rest.
    EXPECT_EQ(Recorder::journal, (Journal{"gm.Ping", "gm.Add 3", "gm.Scale 2", "gm.Toggle false"}));
}

TEST_F(ButtonTest, BindingsWriteBackAsTheyWereRead) {
    std::ifstream in(Content::Root() / "ui/menu.json");
    std::stringstream text;
    text << in.rdbuf();
    // Finds Play's Button by position: first root object, its third child, that child's second
    // component. Reordering menu.json breaks this lookup even if the button itself is unchanged.
    const Json written = Json::parse(text.str())["objects"][0]["children"][2]["components"][1]["onClick"];

    Button* play = ButtonAt("Canvas/Play");
    const TypeDesc* desc = TypeRegistry::Get().Find("Button");
    // The whole array is compared with the source, so targets, components, methods and arguments
    // must all survive reading and writing.
    EXPECT_EQ(desc->FindField("onClick")->toJson(*play), written);
    EXPECT_EQ(desc->FindField("interactable")->toJson(*play), true);
}

TEST_F(ButtonTest, CloneBindsIntoItselfAndKeepsOutsideTargets) {
    GameObject* row = FindByPath("Canvas/Row");
    GameObject* copy = Instantiate(*row, row->transform()->parent());
    ASSERT_NE(copy, nullptr);
    auto* copyCounter = copy->transform()->Find("Counter")->gameObject()->GetComponent<Recorder>();
    auto* copyGo = copy->transform()->Find("Go")->gameObject()->GetComponent<Button>();
    // Gives the copied counter its own label; without it the journal could not show which of the
    // two counters was called.
    copyCounter->label = "copy";

    ASSERT_EQ(copyGo->onClick.bindings.size(), 2u);
    // The first binding points inside the cloned row, so it must move to the copy's Counter. The
    // second points at gm, outside the row, and must stay there, hence "gm.Add 1" from both
    // buttons.
    EXPECT_EQ(copyGo->onClick.bindings[0].target.Get(), copyCounter);
    EXPECT_TRUE(copyGo->Press());
    EXPECT_EQ(Recorder::journal, (Journal{"copy.Ping", "gm.Add 1"}));

    // The original still calls its own counter.
    Recorder::journal.clear();
    ButtonAt("Canvas/Row/Go")->Press();
    EXPECT_EQ(Recorder::journal, (Journal{"row.Ping", "gm.Add 1"}));
}

TEST_F(ButtonTest, CloneDoesNotTakeListenersAddedInCode) {
    GameObject* row = FindByPath("Canvas/Row");
    // Added before the clone is made, so the count of 0 on the copy shows that listeners are left
    // behind while bindings are carried over.
    ButtonAt("Canvas/Row/Go")->onClick.AddListener([] { Recorder::journal.push_back("listener"); });
    GameObject* copy = Instantiate(*row, row->transform()->parent());
    EXPECT_EQ(copy->transform()->Find("Go")->gameObject()->GetComponent<Button>()->onClick.listenerCount(), 0u);
}

// Bad bindings stop the load with a message naming file, object, field and binding.
TEST(ButtonBindings, BadBindingsAreLoadErrors) {
    // This test uses no fixture, so the types named in the scene text are registered here, before
    // the loader has to look them up.
    Log::SetStderrEnabled(false);
    RegisterUiTypes();
    RegisterType<Recorder>("Recorder");
    struct Case {
        const char* binding;
        const char* message;
    };
    // Each row gives a binding and the end of its message. The GameDesign row shows that the
    // component type is checked before the method. Argument kinds are not converted: 2.5 is
    // refused for an int and 1 for a bool. 9999999999 lies above the largest 32-bit int,
    // 2147483647, and is refused rather than cut down.
    const Case cases[] = {
        {R"({"target": "Canvas/Nobody", "component": "Recorder", "method": "Ping"})",
         R"(no object at path "Canvas/Nobody")"},
        {R"({"target": "Canvas/GameManager", "component": "GameDesign", "method": "GuiControl", "arg": "next"})",
         R"(unknown component type "GameDesign")"},
        {R"({"target": "Canvas", "component": "Recorder", "method": "Ping"})",
         R"(object "Canvas" has no Recorder component)"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Pnig"})",
         "Recorder has no method Pnig"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Say"})",
         "Recorder.Say takes a text, the binding gives none"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Ping", "arg": "x"})",
         "Recorder.Ping takes no argument, the binding gives a text"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Add", "arg": 2.5})",
         "Recorder.Add takes an int, the binding gives a float"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Toggle", "arg": 1})",
         "Recorder.Toggle takes a bool, the binding gives an int"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Add", "arg": 9999999999})",
         R"("arg" 9999999999 is out of range for an int)"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Add", "arg": [1]})",
         R"("arg" must be a text, a number or true/false, found a list)"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder"})", R"(a binding needs "method", a method name)"},
        {R"({"target": "Canvas/GameManager", "component": "Recorder", "method": "Ping", "args": 1})",
         R"(unknown key "args" in a binding (it has target, component, method and arg))"},
        {R"({"target": "Canvas/GameManager", "component": "GameObject", "method": "Destroy"})",
         "a GameObject binding can only call SetActive"},
        {R"({"target": "Canvas/GameManager", "component": "GameObject", "method": "SetActive"})",
         "GameObject.SetActive takes a bool, the binding gives none"},
        {R"("Canvas/GameManager")",
         R"(expected a binding {"target", "component", "method"[, "arg"]}, found a text "Canvas/GameManager")"},
    };
    for (const Case& c : cases) {
        // Puts the bad binding second in the list, after a valid one, which is why the message
        // must carry the index [1].
        const std::string scene = std::string(R"({"objects": [{"name": "Canvas", "children": [
            {"name": "GameManager", "components": [{"type": "Recorder"}]},
            {"name": "Quit", "components": [{"type": "Button", "onClick": [
                {"target": "Canvas/GameManager", "component": "Recorder", "method": "Ping"}, )") +
                                  c.binding + "]}]}]}]}";
        SceneBuild build = SceneLoader::LoadText(scene, "test.json");
        EXPECT_EQ(
            build.ErrorText(),
            std::string(R"(test.json: object "Canvas/Quit": component "Button": field "onClick": [1]: )") + c.message)
            << c.binding;
    }
}

TEST_F(ButtonTest, ObjectBindingsSwitchPanels) {
    SceneBuild build = SceneLoader::LoadText(R"({"objects": [{"name": "Canvas", "children": [
        {"name": "Panel"}, {"name": "Start", "components": [{"type": "Button", "onClick": [
            {"target": "Canvas/Panel", "component": "GameObject", "method": "SetActive", "arg": false},
            {"target": "Canvas/Start", "component": "GameObject", "method": "SetActive", "arg": false}]}]}]}]})",
                                             "test.json");
    ASSERT_TRUE(build.ok()) << build.ErrorText();
    // The menu loaded by SetUp has a Canvas/Panel too; replacing the scene makes the paths below
    // mean the objects built here.
    engine.ReplaceActiveScene(std::make_unique<Scene>("T", -1), build.roots);
    // The second binding switches off the button's own object in the middle of the press, and
    // Press must still report success.
    ASSERT_TRUE(ButtonAt("Canvas/Start")->Press());
    // Both objects are inactive by now, so these lookups also depend on FindByPath finding
    // inactive objects.
    EXPECT_FALSE(FindByPath("Canvas/Panel")->activeSelf());
    EXPECT_FALSE(FindByPath("Canvas/Start")->activeSelf());
    Json back;
    FieldTraits<UIEvent>::ToJson(ButtonAt("Canvas/Start")->onClick, back);
    EXPECT_EQ(back[0]["component"], "GameObject");
    EXPECT_EQ(back[0]["target"], "Canvas/Panel");
    EXPECT_EQ(back[0]["arg"], false);
}

// The error names the field but no index, because the value is refused as a whole before a binding
// is read.
TEST(ButtonBindings, EventIsAList) {
    Log::SetStderrEnabled(false);
    RegisterUiTypes();
    SceneBuild build = SceneLoader::LoadText(
        R"({"objects": [{"name": "Quit", "components": [{"type": "Button", "onClick": {"target": "Quit"}}]}]})",
        "test.json");
    EXPECT_EQ(build.ErrorText(), R"(test.json: object "Quit": component "Button": field "onClick": )"
                                 R"(expected a list of bindings, found an object {"target":"Quit"})");
}

}  // namespace
