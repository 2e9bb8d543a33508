/*
 * Reads and writes fields of a joint as JSON through the type registry and checks the result on
 * the component itself. A limit goes in and comes out as an object, a motion goes in by its name,
 * and a malformed limit must be refused with a message that says what is wrong.
 */
#include <gmock/gmock.h>

#include "physics_fixture.h"

#include "platform/core/field_error.h"
#include "platform/physics/six_dof_joint.h"

#include <nlohmann/json.hpp>

using namespace wt;
using namespace wt::test;

namespace {

class NoPaths : public FieldLoader {
public:
    // None of the values tested refers to another object, so a call here would mean that a field
    // was read wrongly.
    GameObject* ResolveObject(const std::string& path) override { throw FieldError("no object " + path); }
};

class PhysicsTypes : public PhysicsTest {};

TEST_F(PhysicsTypes, SoftJointLimitIsAnObjectInSceneData) {
    GameObject* go = CreateGameObject("Hitch");
    go->SetActive(false);
    auto* j = go->AddComponent<SixDofJoint>();
    const FieldInfo* f = TypeRegistry::Get().Find("SixDofJoint")->FindField("angularYLimit");
    ASSERT_NE(f, nullptr);
    NoPaths loader;
    f->fromJson(*j, Json{{"limit", 35}, {"bounciness", 0.5}}, loader);
    // contactDistance is absent from the input and becomes 0; writing the limit back gives all
    // three keys.
    EXPECT_EQ(j->angularYLimit, (SoftJointLimit{35, 0.5f, 0}));
    EXPECT_EQ(f->toJson(*j), (Json{{"limit", 35.f}, {"bounciness", 0.5f}, {"contactDistance", 0.f}}));

    struct Bad {
        Json value;
        const char* message;
    };
    // The second message names the key inside the object, so the faulty entry can be found.
    for (const Bad& b : {Bad{Json{{"limt", 3}}, "unknown key \"limt\""},
                         Bad{Json{{"limit", "x"}}, "limit: expected a number"}, Bad{Json(12), "expected an object"}}) {
        try {
            f->fromJson(*j, b.value, loader);
            ADD_FAILURE() << b.value.dump() << " was accepted";
        } catch (const FieldError& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(b.message));
        }
    }
    EXPECT_EQ(j->angularYLimit.limit, 35);  // a bad value changes nothing

    const FieldInfo* motion = TypeRegistry::Get().Find("SixDofJoint")->FindField("angularXMotion");
    motion->fromJson(*j, "Limited", loader);
    EXPECT_EQ(j->angularXMotion, JointMotion::Limited);
}

}  // namespace
