#include "platform/core/component.h"
#include "platform/core/reflection.h"

#include <gtest/gtest.h>

using namespace wt;

namespace {

class Pointed : public Component {
public:
    int value = 0;
    static void Describe(TypeInfo<Pointed>& t) { t.Field("value", &Pointed::value); }
};

class Pointer : public Pointed {
public:
    Ref<Pointed> target;
    static void Describe(TypeInfo<Pointer>& t) { t.Base<Pointed>().Field("target", &Pointer::target); }
};

// A type first met as another's base (or added to an object in code) is
// filed under its C++ name until it is registered under its own: scene files
// must then find it by that name.
TEST(TypeRegistryTest, ATypeMetFirstAsABaseStillGetsItsSceneName) {
    RegisterType<Pointer>("RegistryPointer");
    RegisterType<Pointed>("RegistryPointed");
    const TypeDesc* d = TypeRegistry::Get().Find("RegistryPointed");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->name, "RegistryPointed");
    EXPECT_EQ(d, TypeRegistry::Get().Find(std::type_index(typeid(Pointed))));
    EXPECT_EQ(TypeRegistry::Get().Find(CppTypeName(typeid(Pointed))), nullptr);
    EXPECT_NE(d->create, nullptr);
}

}  // namespace
