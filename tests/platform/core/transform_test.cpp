/*
 * Exercises a transform tree on the engine test fixture: Euler conversion, poses composed through
 * parents, reparenting, lookup by path and cloning. The tests build small trees with Make or
 * MakeProbe, change them and compare vectors through ExpectNear. Lifecycle calls are read from the
 * shared Journal, which a test clears after its set-up so that what follows comes from the step
 * under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/object_ops.h"
#include "platform/core/transform.h"

#include <glm/gtx/string_cast.hpp>

using namespace wt;
using namespace wt::test;

namespace {

// The error is the length of the difference, so eps bounds the three axes together. Angles get no
// wrap-around: 359.999 and 0 count as far apart, so expected Euler values must use the range the
// conversion returns.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_LT(glm::length(a - b), eps) << glm::to_string(a) << " vs " << glm::to_string(b);
}

}  // namespace

class TransformTest : public EngineTest {};

TEST_F(TransformTest, EulerRoundTripsAndFollowsTheAxisOrder) {
    struct Case {
        Vector3 euler;
        Vector3 forward;  // where +Z ends up
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 1}},    {{0, 90, 0}, {1, 0, 0}},
        {{0, 180, 0}, {0, 0, -1}}, {{90, 0, 0}, {0, -1, 0}},  // pitch down
        {{30, 45, 10}, {}},                                   // round trip only
        {{350, 270, 359}, {}},
    };
    for (const Case& c : cases) {
        Quaternion q = QuaternionFromEuler(c.euler);
        // An empty forward has length zero and marks a case whose direction is not checked.
        if (glm::length(c.forward) > 0) ExpectNear(q * Vector3(0, 0, 1), c.forward);
        Quaternion back = QuaternionFromEuler(EulerFromQuaternion(q));
        // A quaternion and its negation are the same rotation, so the dot product may come out as
        // 1 or -1; abs accepts both. Comparing rotations rather than angles lets different Euler
        // triples for one rotation pass.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.f, 1e-5f) << glm::to_string(c.euler);
    }
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler({30, 45, 10})), {30, 45, 10}, 1e-3f);
    // A negative angle reads back as the same turn with 360 added.
    ExpectNear(EulerFromQuaternion(QuaternionFromEuler({0, -90, 0})), {0, 270, 0}, 1e-3f);
}

TEST_F(TransformTest, EulerReadsBackAsWrittenUpToStraightUpOrDown) {
    struct Case {
        Vector3 written, read;
    };
    const Case cases[] = {
        // Straight up or down, the turn about the vertical is all read as y.
        {{90, 30, 0}, {90, 30, 0}},
        {{-90, 200, 0}, {270, 200, 0}},
        // Just short of it, the three angles are still told apart.
        {{89.8f, 10, 20}, {89.8f, 10, 20}},
        {{-89.5f, 300, 45}, {270.5f, 300, 45}},
    };
    for (const Case& c : cases) ExpectNear(EulerFromQuaternion(QuaternionFromEuler(c.written)), c.read, 2e-3f);
}

TEST_F(TransformTest, WorldPoseComposesParents) {
    GameObject* parent = Make("parent");
    parent->transform()->localPosition = {10, 0, 0};
    parent->transform()->SetLocalEulerAngles({0, 90, 0});
    parent->transform()->localScale = {2, 2, 2};
    GameObject* child = Make("child", parent->transform());
    child->transform()->localPosition = {0, 0, 1};

    // The child's (0, 0, 1) is scaled by 2 to (0, 0, 2), turned 90 degrees about y to (2, 0, 0),
    // then moved by (10, 0, 0) to (12, 0, 0).
    ExpectNear(child->transform()->position(), {12, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    child->transform()->SetPosition({10, 4, 0});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less (10, 0, 0) is (0, 4,
    // 0), which the turn about y leaves alone and the scale of 2 halves.
    ExpectNear(child->transform()->localPosition, {0, 2, 0});
    ExpectNear(child->transform()->forward(), {1, 0, 0});
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    GameObject* a = Make("a");
    a->transform()->localPosition = {5, 0, 0};
    GameObject* b = Make("b");
    b->transform()->localPosition = {1, 2, 3};

    b->transform()->SetParent(a->transform(), true);
    ExpectNear(b->transform()->position(), {1, 2, 3});
    // Keeping the world pose rewrites the local position: 1 - 5 = -4 on x.
    ExpectNear(b->transform()->localPosition, {-4, 2, 3});

    // With false the local values stay, so the world position changes instead: x is -4 at the
    // root, then 5 - 4 = 1 under a again.
    b->transform()->SetParent(nullptr, false);
    ExpectNear(b->transform()->position(), {-4, 2, 3});
    b->transform()->SetParent(a->transform(), false);
    ExpectNear(b->transform()->position(), {1, 2, 3});
    EXPECT_EQ(a->transform()->GetChild(0), b->transform());
}

TEST_F(TransformTest, ChildrenKeepOrderAndPathsFindThem) {
    GameObject* root = Make("Canvas");
    GameObject* hud = Make("HUD", root->transform());
    Make("First", hud->transform());
    GameObject* pause = Make("Pause", hud->transform());
    pause->SetActive(false);

    EXPECT_EQ(hud->transform()->childCount(), 2u);
    EXPECT_EQ(hud->transform()->GetChild(1)->gameObject(), pause);
    EXPECT_EQ(hud->transform()->GetChild(2), nullptr);
    EXPECT_EQ(FindByPath("Canvas/HUD/Pause"), pause);  // inactive objects are found by path
    EXPECT_EQ(root->transform()->Find("HUD/Pause"), pause->transform());
    EXPECT_EQ(FindByPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(pause->Path(), "Canvas/HUD/Pause");

    pause->transform()->SetSiblingIndex(0);
    EXPECT_EQ(hud->transform()->GetChild(0)->gameObject(), pause);
}

TEST_F(TransformTest, ReparentingIntoInactiveParentDeactivates) {
    Probe* p = MakeProbe("p");
    GameObject* box = Make("box");
    box->SetActive(false);
    Journal().clear();
    p->transform()->SetParent(box->transform());
    EXPECT_FALSE(p->gameObject()->activeInHierarchy());
    EXPECT_EQ(Journal(), std::vector<std::string>{"p.OnDisable"});
}

TEST_F(TransformTest, RefusesACycle) {
    GameObject* a = Make("a");
    GameObject* b = Make("b", a->transform());
    // b is already below a, so this would close a loop. The call leaves both links as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST_F(TransformTest, InstantiateClonesTreeAndRemapsInnerReferences) {
    GameObject* outside = Make("outside");
    GameObject* tmpl = Make("Template");
    // The clone copies this inactive state, which holds back its Awake until SetActive(true)
    // below.
    tmpl->SetActive(false);
    auto* top = tmpl->AddComponent<Probe>();
    GameObject* child = Make("Child", tmpl->transform());
    auto* inner = child->AddComponent<Probe>();
    top->label = "top";
    top->count = 7;
    top->target = child;            // inside the template: points into the clone
    top->other = inner;             // inside
    top->items = {outside, child};  // one outside (kept), one inside (remapped)

    GameObject* parent = Make("parent");
    parent->transform()->localPosition = {0, 10, 0};
    Journal().clear();
    GameObject* clone = Instantiate(*tmpl, parent->transform());

    // The template was inactive, so is the clone; nothing woke.
    EXPECT_TRUE(Journal().empty());
    EXPECT_EQ(clone->name, "Template(Clone)");
    EXPECT_FALSE(clone->activeSelf());
    auto* ctop = clone->GetComponent<Probe>();
    GameObject* cchild = clone->transform()->Find("Child")->gameObject();
    EXPECT_EQ(ctop->count, 7);
    EXPECT_EQ(ctop->target.Get(), cchild);
    EXPECT_EQ(ctop->other.Get(), cchild->GetComponent<Probe>());
    ASSERT_EQ(ctop->items.size(), 2u);
    EXPECT_EQ(ctop->items[0].Get(), outside);
    EXPECT_EQ(ctop->items[1].Get(), cchild);
    EXPECT_EQ(top->target.Get(), child);  // the template is untouched
    ExpectNear(clone->transform()->position(), {0, 10, 0});

    clone->SetActive(true);
    // The label is copied along with the count, so the clone's entry also reads top.
    EXPECT_EQ(Journal().front(), "top.Awake");
}

TEST_F(TransformTest, InstantiateAtAPoseWakesTheCloneBeforeReturning) {
    Probe* p = MakeProbe("p");
    Journal().clear();
    GameObject* clone = Instantiate(*p->gameObject(), Vector3(1, 2, 3), QuaternionFromEuler({0, 90, 0}));
    // Both entries are there as soon as Instantiate returns, with no frame run in between. They
    // carry the copied label p.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
    ExpectNear(clone->transform()->position(), {1, 2, 3});
    ExpectNear(clone->transform()->forward(), {1, 0, 0});
    EXPECT_EQ(clone->transform()->parent(), nullptr);
}
