/*
 * Checks when components get their calls and when objects come and go. Probe components write
 * their calls into the shared Journal, and the tests run engine frames and compare its contents in
 * order. Where only later calls matter, the Journal is cleared after the set-up. Frames last 1/60
 * s, which decides when a fixed step is due and when a delayed destroy falls. A Ref shows whether
 * its object still exists, since it turns false once the object is destroyed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/object_ops.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"

using namespace wt;
using namespace wt::test;
using ::testing::ElementsAre;

class Lifecycle : public EngineTest {};

TEST_F(Lifecycle, CallsRunInOrderAcrossTheFirstFrames) {
    MakeProbe("a");
    // Update calls are logged only on request, so that the other tests can compare short journals.
    Probe::logUpdates = true;
    Frames(2);
    // 1/60 s frames: the first owes no fixed step (0.0167 < 0.02), the second owes one.
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                       "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, DisabledComponentWakesButIsNotEnabledOrStarted) {
    GameObject* go = Make("a");
    // The object is inactive while the component is added, which holds back Awake until the label
    // and the enabled flag are set.
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->label = "a";
    p->SetEnabled(false);
    go->SetActive(true);
    Probe::logUpdates = true;
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake"));
    Journal().clear();
    p->SetEnabled(true);
    Frames(1);
    // The second frame owes the first fixed step.
    EXPECT_THAT(Journal(), ElementsAre("a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(Lifecycle, ActivationFollowsTheHierarchy) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Frames(1);
    Journal().clear();

    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    EXPECT_THAT(Journal(), ElementsAre("parent.OnDisable", "child.OnDisable"));

    Journal().clear();
    // The child is already disabled through its parent, so switching it off logs nothing. It does
    // keep the child off when the parent comes back, as the Journal then shows only the parent.
    child->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("parent.OnEnable"));
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
}

TEST_F(Lifecycle, AwakeWaitsForTheObjectToBeActiveAndRunsOnce) {
    GameObject* go = Make("a");
    go->SetActive(false);
    auto* p = go->AddComponent<Probe>();
    p->label = "a";
    EXPECT_TRUE(Journal().empty());
    // Awake runs on the first activation only; the second brings just OnEnable.
    go->SetActive(true);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"));
}

TEST_F(Lifecycle, DestroyHappensAtTheEndOfTheFrame) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref(p);
    Ref<GameObject> goRef(p->gameObject());
    Frames(1);
    Journal().clear();

    // Destroy only marks the object here. OnDisable and OnDestroy follow in the next Frames call,
    // and the pointer p must not be used after that.
    Destroy(p->gameObject());
    EXPECT_TRUE(ref);  // still there for the rest of this frame
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_THAT(Journal(), ElementsAre("a.OnDisable", "a.OnDestroy"));
    EXPECT_EQ(FindByPath("a"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyUsesTheGameClock) {
    Probe* p = MakeProbe("a");
    Ref<Probe> ref(p);
    Destroy(p->gameObject(), 0.5f);
    Frames(29);  // 0.483 s
    EXPECT_TRUE(ref);
    Frames(1);  // 0.5 s
    EXPECT_FALSE(ref);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Probe* p = MakeProbe("a");
    GameObject* go = p->gameObject();
    // The component is destroyed before its first frame, yet it still gets Start in that frame,
    // ahead of OnDisable and OnDestroy.
    Destroy(p);
    Frames(1);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
    EXPECT_TRUE(go->IsAlive());
    EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable", "a.Start", "a.OnDisable", "a.OnDestroy"));
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildren) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child", parent->transform());
    Ref<Probe> childRef(child);
    Destroy(parent->gameObject());
    Frames(1);
    EXPECT_FALSE(childRef);
    // The child goes along with its parent but must hear of it once, not a second time for itself.
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "child.OnDestroy"), 1);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // Without the flag another Probe would be added on each Update.
            if (!done) {
                done = true;
                // Awake and OnEnable run inside AddComponent, before the label is set, so they are
                // logged under the default label p. Start waits for the next frame and is logged
                // as late.
                auto* p = gameObject()->AddComponent<Probe>();
                p->label = "late";
            }
        }
        bool done = false;
    };
    Make("host")->AddComponent<Spawner>();
    Frames(1);
    EXPECT_THAT(Journal(), ElementsAre("p.Awake", "p.OnEnable"));
    Frames(1);
    EXPECT_EQ(Journal().back(), "late.Start");
}

TEST_F(Lifecycle, FindersSeeOnlyActiveObjectsUnlessAsked) {
    Probe* a = MakeProbe("a");
    a->gameObject()->tag = "Player";
    a->gameObject()->SetActive(false);
    Probe* b = MakeProbe("b");
    EXPECT_EQ(FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindObjectOfType<Probe>(), b);
    // Both probes qualify once inactive objects count, and the one made first is returned.
    EXPECT_EQ(FindObjectOfType<Probe>(true), a);
    a->gameObject()->SetActive(true);
    EXPECT_EQ(FindWithTag("Player"), a->gameObject());
}

TEST_F(Lifecycle, KeptObjectsSurviveASceneSwitch) {
    Probe* kept = MakeProbe("kept");
    Probe* lost = MakeProbe("lost");
    Ref<Probe> keptRef(kept), lostRef(lost);
    DontDestroyOnLoad(kept->gameObject());
    // The switch takes effect inside this call, with no frame run in between, so an object has to
    // be marked as kept beforehand.
    engine.ReplaceActiveScene(std::make_unique<Scene>("Next", 1));
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(lostRef);
    EXPECT_EQ(FindByPath("kept"), kept->gameObject());
}
