#include <gtest/gtest.h>

#include "platform/core/field_error.h"
#include "platform/render/texture.h"
#include "platform/system/temp_dir.h"

using namespace wt;

// A picture damaged so that the decoder gives up without saying why (its first data chunk claims 4 GiB)
// is still refused with its name, not a crash.
TEST(TextureTest, ADamagedPictureIsNamedEvenWhenTheDecoderGivesNoReason) {
    static const char kDamaged[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x01\x00\x00\x00\x01\x00\x08\x06\x00"
        "\x00\x00\x5c\x72\xa8\xff\xff\xff\xff\xcf\x49\x44\x41\x54\x78\xda\xed\xdd\x49\x52\x14\x6b\x18\x05\xd0\xcc\x5a"
        "\x84\x18\x21\xde\x62";
    test::TempDir dir;
    test::WriteFile(dir / "t.png", std::string(kDamaged, sizeof kDamaged - 1));
    try {
        Texture::Load(dir / "t.png", "textures/t.png");
        FAIL() << "a damaged picture loaded";
    } catch (const FieldError& e) {
        EXPECT_NE(std::string(e.what()).find("\"textures/t.png\" is not a picture that can be read: "),
                  std::string::npos)
            << e.what();
    }
}
