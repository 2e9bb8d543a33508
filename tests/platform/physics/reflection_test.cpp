#include <gmock/gmock.h>

#include "physics_fixture.h"

#include "platform/core/field_error.h"
#include "platform/physics/six_dof_joint.h"

#include <nlohmann/json.hpp>

using namespace wt;
using namespace wt::test;
using ::testing::ElementsAre;

namespace {

class NoPaths : public FieldLoader {
public:
    GameObject* ResolveObject(const std::string& path) override { throw FieldError("no object " + path); }
};

std::vector<std::string> FieldNames(const char* type) {
    std::vector<std::string> out;
    for (const FieldInfo* f : TypeRegistry::Get().Find(type)->AllFields()) out.push_back(f->name);
    return out;
}

class PhysicsTypes : public PhysicsTest {};

TEST_F(PhysicsTypes, RegisteredWithTheirFields) {
    EXPECT_THAT(FieldNames("Rigidbody"),
                ElementsAre("mass", "isKinematic", "useGravity", "drag", "angularDrag", "centerOfMass"));
    EXPECT_THAT(FieldNames("BoxCollider"), ElementsAre("isTrigger", "center", "size"));
    EXPECT_THAT(FieldNames("SphereCollider"), ElementsAre("isTrigger", "center", "radius"));
    EXPECT_THAT(FieldNames("CapsuleCollider"), ElementsAre("isTrigger", "center", "radius", "height", "direction"));
    EXPECT_THAT(FieldNames("MeshCollider"), ElementsAre("isTrigger", "vertices", "triangles"));
    EXPECT_EQ(FieldNames("SixDofJoint").size(), 15u);
    EXPECT_NE(TypeRegistry::Get().Find("Rigidbody")->FindMethod("SetKinematic"), nullptr);
}

TEST_F(PhysicsTypes, SoftJointLimitIsAnObjectInSceneData) {
    GameObject* go = CreateGameObject("Hitch");
    go->SetActive(false);
    auto* j = go->AddComponent<SixDofJoint>();
    const FieldInfo* f = TypeRegistry::Get().Find("SixDofJoint")->FindField("angularYLimit");
    ASSERT_NE(f, nullptr);
    NoPaths loader;
    f->fromJson(*j, Json{{"limit", 35}, {"bounciness", 0.5}}, loader);
    EXPECT_EQ(j->angularYLimit, (SoftJointLimit{35, 0.5f, 0}));
    EXPECT_EQ(f->toJson(*j), (Json{{"limit", 35.f}, {"bounciness", 0.5f}, {"contactDistance", 0.f}}));

    struct Bad {
        Json value;
        const char* message;
    };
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
