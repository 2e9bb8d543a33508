#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/field_traits.h"

#include <cfloat>
#include <climits>

using namespace wt;

namespace {

class NoPaths : public FieldLoader {
public:
    GameObject* ResolveObject(const std::string& path) override { throw FieldError("no object " + path); }
};

template <class T>
std::string Read(T& into, const char* json) {
    NoPaths loader;
    try {
        FieldTraits<T>::FromJson(into, Json::parse(json), loader);
    } catch (const FieldError& e) {
        return e.what();
    }
    return {};
}

}  // namespace

// A number is read only when the field can hold it: converting one beyond an int's or a float's range is
// undefined, and an infinity in a pose or a mass ruins what it touches.
TEST(FieldTraitsTest, NumbersAreReadOnlyWithinWhatTheFieldHolds) {
    int i = 0;
    EXPECT_EQ(Read(i, "2147483647"), "");
    EXPECT_EQ(i, INT_MAX);
    EXPECT_EQ(Read(i, "-2147483648.0"), "");
    EXPECT_EQ(i, INT_MIN);
    EXPECT_EQ(Read(i, "2147483648"), "integer 2147483648 out of range");
    EXPECT_EQ(Read(i, "18446744073709551615"), "integer 18446744073709551615 out of range");
    EXPECT_EQ(Read(i, "-1e20"), "integer -1e+20 out of range");
    EXPECT_EQ(i, INT_MIN) << "a refused value leaves the field as it was";
    float f = 0;
    EXPECT_EQ(Read(f, "3.4028234e38"), "");
    EXPECT_EQ(f, FLT_MAX);
    EXPECT_EQ(Read(f, "3.5e38"), "number 3.5e+38 out of range");
    Vector3 v{0.f};
    EXPECT_EQ(Read(v, "[1, -1e39, 0]"), "number -1e+39 out of range");
}

TEST(FieldTraitsTest, AQuaternionOfLargePartsIsNormalised) {
    Quaternion q = IdentityRotation();
    EXPECT_EQ(Read(q, "[0, 0, 3e38, 3e38]"), "");
    EXPECT_NEAR(q.z, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(q.w, std::sqrt(0.5f), 1e-6f);
    EXPECT_EQ(Read(q, "[0, 0, 0, 0]"), "quaternion of length 0");
}
