/*
 * Checks how scene files become objects and how their faults are reported. Some tests load fixture
 * files through the scene manager, which makes the result the active scene, and then look objects
 * up by path. Others hand short JSON texts to SceneLoader::LoadText and inspect the returned
 * SceneBuild, which holds either root objects or error text. The expected values must agree with
 * the scene, prefab and note files in the fixtures folder, so a change there needs a matching
 * change here.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"

using namespace wt;
using namespace wt::test;

class SceneLoading : public EngineTest {
protected:
    // The load returns an error text, empty on success. The ASSERT ends only this helper, not the
    // test that called it.
    void LoadYard() {
        std::string error = engine.scenes().LoadFileNow(std::string(WT_TEST_FIXTURES) + "/scenes/yard.json", "Yard");
        ASSERT_EQ(error, "");
    }
};

TEST_F(SceneLoading, EveryFieldKindReadsFromTheFile) {
    LoadYard();
    GameObject* truck = FindByPath("World/Truck");
    ASSERT_NE(truck, nullptr);
    auto* p = truck->GetComponent<Probe>();
    EXPECT_EQ(truck->tag, "Player");
    EXPECT_EQ(p->label, "truck");
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->offset, Vector3(0, 1, 0));
    // A quaternion and its negation describe the same turn, so the absolute value of the dot
    // product is compared: it is 1 for either sign.
    EXPECT_NEAR(std::abs(glm::dot(p->turn, QuaternionFromEuler({0, 180, 0}))), 1.f, 1e-5f);
    // The alpha is a step on the 0 to 255 scale, here 128 / 255 or about 0.502.
    EXPECT_NEAR(p->tint.a, 128 / 255.f, 1e-6f);
    EXPECT_EQ(p->mood, Mood::Angry);
    EXPECT_EQ(p->target.Get(), FindByPath("World/Gate"));
    // A component reference is written as an object's path. The loader finds the object and then
    // takes the component of the field's type from it.
    EXPECT_EQ(p->other.Get(), FindByPath("World/Gate")->GetComponent<Probe>());
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_EQ(p->items.size(), 2u);
    // An empty entry keeps its place in the list, so the size is still 2.
    EXPECT_FALSE(p->items[1]);
    ASSERT_TRUE(p->note);
    EXPECT_EQ(p->note->text, "hello\n");
    // The parent's pose carries to the child.
    EXPECT_NEAR(glm::length(truck->transform()->position() - Vector3(1, 2, 3)), 0, 1e-5f);
}

TEST_F(SceneLoading, InactiveAndDisabledStayAsWritten) {
    LoadYard();
    GameObject* gate = FindByPath("World/Gate");
    EXPECT_FALSE(gate->activeSelf());
    // The two switches are separate: the object's own active flag and the component's enabled flag
    // are each read from the file.
    EXPECT_FALSE(gate->GetComponent<Probe>()->enabled());
    // Awake ran for the truck but not for the inactive gate.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "truck.Awake"), Journal().end());
    EXPECT_EQ(std::find(Journal().begin(), Journal().end(), "gate.Awake"), Journal().end());
}

TEST_F(SceneLoading, PrefabsTakeParametersAndOverrides) {
    LoadYard();
    GameObject* cone1 = FindByPath("World/Cone1");
    GameObject* cone2 = FindByPath("World/Cone2");
    ASSERT_TRUE(cone1 && cone2);
    auto* p1 = cone1->GetComponent<Probe>();
    auto* p2 = cone2->GetComponent<Probe>();
    EXPECT_EQ(cone1->tag, "obstacle");
    EXPECT_EQ(p1->label, "first");
    // The prefab's height parameter feeds both the Probe's speed and the pose of Tip, so the one
    // value 2 has to show up in both places.
    EXPECT_FLOAT_EQ(p1->speed, 2.f);
    EXPECT_FLOAT_EQ(FindByPath("World/Cone1/Tip")->transform()->localPosition.y, 2.f);
    // Paths inside a prefab are relative to its root.
    EXPECT_EQ(p1->target.Get(), FindByPath("World/Cone1/Tip"));
    // The instance merged its component patch (scene paths) and kept the rest.
    EXPECT_EQ(p2->label, "cone");
    // The instance changes count and target and leaves label alone. Its target is a path in the
    // scene, whereas the prefab's own target above starts from the prefab root.
    EXPECT_EQ(p2->count, 9);
    EXPECT_EQ(p2->target.Get(), FindByPath("World/Truck"));
    // A component patch of a type the prefab already has is merged into it; one Probe shows that
    // no second was added.
    EXPECT_EQ(cone2->GetComponents<Probe>().size(), 1u);
    // This change reaches a child of the prefab, where the component patch above reaches its root.
    EXPECT_FALSE(FindByPath("World/Cone2/Tip")->activeSelf());
    EXPECT_FLOAT_EQ(cone2->transform()->localPosition.x, 5.f);
}

// Each text has a fault of its own, and the message must lead to it. Faults in the JSON itself are
// given by line and column, since no objects exist yet; later ones are given by object path,
// component and field. An object whose name is not known when the fault is found appears as "?",
// as with a prefab that cannot be read.
TEST_F(SceneLoading, BadDataNamesFileObjectAndField) {
    struct Case {
        std::string json;
        // Looked for as a part of the error text, so an entry may leave out the beginning that
        // others already cover.
        std::string message;
    };
    // Columns count from 1. The number 1e999 follows 69 characters, hence 1:70. In the nesting
    // case the same 69 characters already open five levels, so 123 more brackets fit and the 124th
    // is refused at 69 + 124 = 193. The text cut short is 33 characters long and fails at 34, just
    // past its end. When editing a text, work its column out again.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "t.json: object \"A\": unknown component \"Nope\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "cuont": 1}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"cuont\": unknown field"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "count": "x"}]}]}]})",
         "t.json: object \"A/B\": component \"Probe\": field \"count\": expected an integer, found a text \"x\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "target": "A/Missing"}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"target\": no object at path \"A/Missing\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "items": ["A", "Z"]}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"items\": [1]: no object at path \"Z\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "other": "B"}]}, {"name": "B"}]})",
         "t.json: object \"A\": component \"Probe\": field \"other\": object \"B\" has no Probe component"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "note": "notes/none.txt"}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"note\": missing asset \"notes/none.txt\""},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "mood": "Sad"}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"mood\": unknown value \"Sad\" (expected one of Calm, "
         "Angry)"},
        {R"({"objects": [{"name": "A", "position": [1, 2]}]})",
         "t.json: object \"A\": transform: expected [x, y, z], found a list [1,2]"},
        {R"({"objects": [{"name": "A", "childs": []}]})", "t.json: object \"A\": unknown key \"childs\""},
        {R"({"objects": [{"prefab": "prefabs/none.json"}]})",
         "t.json: object \"?\": missing prefab \"prefabs/none.json\""},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "params": {"colour": 1}}]})",
         "t.json: object \"?\": prefab prefabs/cone.json has no parameter \"colour\""},
        {"{\"objects\": [\n  {\"name\": \"A\",}\n]}", "t.json:2:16: parse error"},
        // Damaged files: numbers beyond what the field holds, nesting that would run the stack out, a path
        // holding a NUL (the system would cut it and open another file), a file cut short.
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": 1e999}]}]})",
         "t.json:1:70: number 1e999 is out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": )" + std::string(100000, '[') +
             std::string(100000, ']') + "}]}]}",
         "t.json:1:193: lists and objects nested more than 128 deep"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 1e300}]}]})",
         "t.json: object \"A\": component \"Probe\": field \"count\": integer 1e+300 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "count": 18446744073709551615}]}]})",
         "field \"count\": integer 18446744073709551615 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "speed": -1e300}]}]})",
         "field \"speed\": number -1e+300 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "tint": [1, 1e39, 0]}]}]})",
         "field \"tint\": number 1e+39 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "turn": [0, 0, 0, 1e39]}]}]})",
         "field \"turn\": number 1e+39 out of range"},
        {R"({"objects": [{"name": "A", "position": [1e39, 0, 0]}]})",
         "t.json: object \"A\": transform: number 1e+39 out of range"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "note": "notes/hello.txt\u0000.png"}]}]})",
         "field \"note\": asset path \"notes/hello.txt\\u0000.png\" holds a NUL character"},
        {R"({"objects": [{"prefab": "prefabs/cone.json\u0000x"}]})",
         "t.json: object \"?\": prefab path \"prefabs/cone.json\\u0000x\" holds a NUL character"},
        {R"({"objects": [{"prefab": "prefabs"}]})", "t.json: object \"?\": missing prefab \"prefabs\""},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "overrides": {"Top": {"active": false}}}]})",
         "t.json: object \"Cone\": override for \"Top\", which prefab prefabs/cone.json does not have"},
        {R"({"objects": [{"prefab": "prefabs/loop.json"}]})",
         "prefabs/loop.json: object \"Loop/?\": prefab \"prefabs/loop.json\" places itself"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B"}, 7]}]})",
         "t.json: object \"A\": children[1] must be an object, found an integer"},
        {R"({"objects": [{"name": "A", "compo)", "t.json:1:34: parse error"},
    };
    for (const Case& c : cases) {
        // The second argument is the name under which errors in this text are reported.
        SceneBuild b = SceneLoader::LoadText(c.json, "t.json");
        // The printed text is cut because the deeply nested case is over 200,000 characters long.
        ASSERT_FALSE(b.ok()) << c.json.substr(0, 80);
        // A failed build hands back no objects at all, even where part of the text was good.
        EXPECT_TRUE(b.roots.empty());
        EXPECT_NE(b.ErrorText().find(c.message), std::string::npos) << "got: " << b.ErrorText().substr(0, 300);
    }
}

// A level placing a prefab writes values into it (a merged component field, a parameter, an override, its
// pose): each bad one is reported against the file it is written in, where it can be mended.
TEST_F(SceneLoading, ABadValueIsNamedInTheFileItIsWrittenIn) {
    struct Case {
        const char* json;
        // All of these must appear. One bad parameter can spoil several fields: "tall" as height
        // breaks both the speed and the pose of Tip, and each is reported.
        std::vector<std::string> messages;
        std::string notBlamed;  // a file no message may name
    };
    // The cases go from values written straight into the scene to values passed through two
    // prefabs. In the one with "h", the scene gives "tall" to level_cone.json, which hands it on
    // to cone.json; the fields that fail lie inside the cone, yet t.json wrote the value and is
    // named. Where level_cone.json itself writes "nine", that file is named, although the scene
    // placed it.
    const Case cases[] = {
        {R"({"objects": [{"prefab": "prefabs/cone.json", "name": "C", "components": [{"type": "Probe", "count": "x"}]}]})",
         {"t.json: object \"C\": component \"Probe\": field \"count\": expected an integer"},
         "prefabs/cone.json"},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "name": "C", "params": {"height": "tall"}}]})",
         {"t.json: object \"C\": component \"Probe\": field \"speed\": expected a number, found a text \"tall\"",
          "t.json: object \"C/Tip\": transform: expected a number, found a text \"tall\""},
         "prefabs/cone.json"},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "name": "C", "overrides": {"Tip": {"scale": [1, 1]}}}]})",
         {"t.json: object \"C/Tip\": transform: expected [x, y, z]"},
         "prefabs/cone.json"},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "name": "C", "position": [1, "x", 3]}]})",
         {"t.json: object \"C\": transform: expected a number"},
         "prefabs/cone.json"},
        {R"({"objects": [{"prefab": "prefabs/cone.json", "name": "C", "overrides": {"Tip": {"active": 1}}}]})",
         {"t.json: object \"C/Tip\": \"active\" must be true or false"},
         "prefabs/cone.json"},
        // A level's prefab placing a cone: the level's value is the level file's fault, even inside the cone.
        {R"({"objects": [{"name": "Levels", "children": [{"prefab": "prefabs/level_cone.json"}]}]})",
         {"prefabs/level_cone.json: object \"Levels/Level/Cone9\": component \"Probe\": field \"count\": "
          "expected an integer, found a text \"nine\""},
         "prefabs/cone.json"},
        // A parameter the scene gives the level, passed on by the level to the cone.
        {R"({"objects": [{"prefab": "prefabs/level_cone.json", "params": {"h": "tall"}}]})",
         {"t.json: object \"Level/Cone9\": component \"Probe\": field \"speed\": expected a number",
          "t.json: object \"Level/Cone9/Tip\": transform: expected a number"},
         "prefabs/cone.json"},
        // A prefab's own bad value stays the prefab's.
        {R"({"objects": [{"prefab": "prefabs/cracked.json", "name": "K", "components": [{"type": "Probe", "label": "k"}]}]})",
         {"prefabs/cracked.json: object \"K\": component \"Probe\": field \"count\": expected an integer"},
         "t.json"},
    };
    for (const Case& c : cases) {
        SceneBuild b = SceneLoader::LoadText(c.json, "t.json");
        ASSERT_FALSE(b.ok()) << c.json;
        // The loader gathers errors rather than stopping at the first, which is why several can be
        // asked for.
        for (const std::string& m : c.messages)
            EXPECT_NE(b.ErrorText().find(m), std::string::npos) << c.json << "\ngot: " << b.ErrorText();
        // The colon matters: errors begin with the blamed file and a colon, while a message may
        // mention a prefab in passing. The search is plain text, so in a case that must not blame
        // "t.json", a prefab whose file name ends in "t.json" would match as well.
        EXPECT_EQ(b.ErrorText().find(c.notBlamed + ":"), std::string::npos) << c.json << "\ngot: " << b.ErrorText();
    }
}

TEST_F(SceneLoading, AFailedLoadKeepsTheSceneItHad) {
    LoadYard();
    // Created after the good load, so that the message checked below comes from the failing one.
    LogCapture log;
    std::string error = engine.scenes().LoadFileNow(std::string(WT_TEST_FIXTURES) + "/scenes/broken.json", "Broken");
    // Searched for inside the text because the path in front of it depends on where the fixtures
    // folder lies.
    EXPECT_NE(error.find("scenes/broken.json: object \"A\": component \"Probe\": field \"count\""), std::string::npos)
        << error;
    EXPECT_EQ(engine.activeScene().name(), "Yard");
    // The name alone could stay while the objects went, so one of them is looked up too.
    EXPECT_NE(FindByPath("World/Truck"), nullptr);
    EXPECT_TRUE(log.Mentions("keeping the current scene"));
}

TEST_F(SceneLoading, LoadedTemplatesCloneWithTheirPrefabReferences) {
    LoadYard();
    GameObject* clone = Instantiate(*FindByPath("World/Cone1"));
    // Cone1's target is its own Tip. The clone must point to the Tip beneath itself; a reference
    // copied unchanged would still lead to the original's.
    EXPECT_EQ(clone->GetComponent<Probe>()->target.Get(), clone->transform()->Find("Tip")->gameObject());
}
