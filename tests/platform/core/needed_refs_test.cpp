#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/needed_refs.h"
#include "platform/core/transform.h"

using namespace wt;
using namespace wt::test;

namespace {

// A switch that must be told what to switch; its spare is optional.
class NeedyLever : public Component {
public:
    Ref<GameObject> lamp;
    std::vector<Ref<GameObject>> bulbs;
    Ref<GameObject> spare;
    static void Describe(TypeInfo<NeedyLever>& t) {
        t.Field("lamp", &NeedyLever::lamp)
            .Needed()
            .Field("bulbs", &NeedyLever::bulbs)
            .Needed()
            .Field("spare", &NeedyLever::spare);
    }
};

class NeededRefsTest : public EngineTest {
protected:
    NeededRefsTest() { RegisterType<NeedyLever>("NeedyLever"); }
};

TEST_F(NeededRefsTest, NamesTheObjectAndFieldOfEveryEmptyNeededReference) {
    GameObject* root = Make("Level");
    GameObject* hidden = Make("Hidden", root->transform());
    hidden->SetActive(false);
    GameObject* bulb = Make("Bulb", root->transform());

    struct Case {
        const char* name;
        bool lamp;
        std::vector<bool> bulbs;  // set or empty slot
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"AllSet", true, {true, true}, {}},
        {"NoLamp", false, {true}, {"Level/Hidden/NoLamp: NeedyLever.lamp is empty"}},
        {"NoBulbs", true, {}, {"Level/Hidden/NoBulbs: NeedyLever.bulbs has no entries"}},
        {"GapInBulbs", true, {true, false}, {"Level/Hidden/GapInBulbs: NeedyLever.bulbs[1] is empty"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under an inactive parent: the check covers what the level switches on later.
        GameObject* go = Make(c.name, hidden->transform());
        auto* lever = go->AddComponent<NeedyLever>();
        if (c.lamp) lever->lamp = bulb;
        for (bool set : c.bulbs) lever->bulbs.push_back(set ? Ref<GameObject>(bulb) : Ref<GameObject>());
        EXPECT_THAT(EmptyNeededReferences(*go), ::testing::ElementsAreArray(c.expected));
    }
    // Two of a kind on one object are told apart by their order.
    GameObject* pair = Make("Pair", root->transform());
    pair->AddComponent<NeedyLever>()->bulbs.push_back(bulb);
    pair->AddComponent<NeedyLever>()->lamp = bulb;
    EXPECT_THAT(EmptyNeededReferences(*pair), ::testing::ElementsAre("Level/Pair: NeedyLever[0].lamp is empty",
                                                                     "Level/Pair: NeedyLever[1].bulbs has no entries"));
    // The optional spare is never reported, and the walk reaches every child.
    EXPECT_EQ(EmptyNeededReferences(*root).size(), 5u);
}

}  // namespace
