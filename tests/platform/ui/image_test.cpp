/*
 * Checks that a Sprite takes its size from the PNG header, that broken files are refused with a
 * reason, and that an Image can size its rectangle to its sprite. Bad files are written to a
 * temporary directory made for each test, which one test also uses as the content root. The
 * content root and the asset cache are global, so the fixture's destructor puts both back.
 */
#include "ui_test.h"

#include "platform/core/field_error.h"
#include "platform/core/game_object.h"
#include "platform/core/object_ops.h"
#include "platform/core/scene_loader.h"
#include "platform/core/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/sprite.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

using namespace wt;
using namespace wt::test;

namespace {

class ImageTest : public UiTest {
protected:
    // The process id and the test name make the directory unique, so tests running in parallel
    // processes do not overwrite each other's files.
    ImageTest() {
        dir =
            std::filesystem::temp_directory_path() / ("wt-ui-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    // Runs after a failed assertion too. The root is moved back before the directory goes, and the
    // cache is cleared so that nothing loaded from it reaches a later test.
    ~ImageTest() override {
        Content::SetRoot(WT_TEST_FIXTURES);
        Assets::ClearCache();
        std::filesystem::remove_all(dir);
    }
    // Binary mode keeps the line-end bytes of the signature unchanged. The temporary stream closes
    // at the end of its statement, so the file is complete when the path is returned; an existing
    // file is replaced.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }

    std::filesystem::path dir;
};

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

// PNG stores numbers with the high byte first: 13 becomes 00 00 00 0d. The braces build the string
// from four chars, so zero bytes are kept.
std::string Be32(uint32_t v) { return {char(v >> 24), char((v >> 16) & 0xff), char((v >> 8) & 0xff), char(v & 0xff)}; }

TEST_F(ImageTest, SpriteReadsItsSizeFromThePngHeader) {
    auto sprite = Assets::Load<Sprite>("ui/badge.png");
    EXPECT_EQ(sprite->width(), 37);
    EXPECT_EQ(sprite->height(), 21);
    EXPECT_EQ(sprite->path(), "ui/badge.png");
}

TEST_F(ImageTest, FilesThatAreNoPngAreRefused) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // A chunk starts with its data length, 13 for a header, followed by its type.
    const std::string ihdr = Be32(13) + "IHDR";
    // "cut in the header" has a width but no height. The IEND row carries eight more bytes, so it
    // is as long as a full size field and fails on the chunk type instead. 0x80000000 must be
    // printed as 2147483648, not as a negative number.
    const Case cases[] = {
        {"empty", "", "it does not start with the PNG signature"},
        {"text", "hello, this is not a picture", "it does not start with the PNG signature"},
        {"signature only", kSignature, "the file ends inside its header"},
        {"cut in the header", kSignature + ihdr + Be32(4), "the file ends inside its header"},
        {"other first chunk", kSignature + Be32(0) + "IEND" + Be32(1) + Be32(1),
         "its first chunk is not a header (IHDR)"},
        {"zero width", kSignature + ihdr + Be32(0) + Be32(21), "its size 0x21 is not valid"},
        {"too tall", kSignature + ihdr + Be32(4) + Be32(0x80000000u), "its size 4x2147483648 is not valid"},
    };
    for (const Case& c : cases) {
        auto file = Write("x.png", c.bytes);
        try {
            // The bytes come from the first argument; the second is only the name the message
            // quotes.
            Sprite::Load(file, "sprites/x.png");
            // Reached only when Load did not throw; without it an accepted bad file would pass
            // unnoticed.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const FieldError& e) {
            EXPECT_EQ(e.what(), std::string("\"sprites/x.png\" is not a PNG picture: ") + c.why) << c.name;
        }
    }
}

TEST_F(ImageTest, SceneWithABadPictureDoesNotLoad) {
    // The sprite path in the scene is resolved against the content root, so the root must point
    // here before the load.
    Content::SetRoot(dir);
    Write("logo.png", "GIF89a");
    SceneBuild build = SceneLoader::LoadText(
        R"({"objects": [{"name": "Logo", "components": [{"type": "Image", "sprite": "logo.png"}]}]})", "test.json");
    EXPECT_EQ(build.ErrorText(), R"(test.json: object "Logo": component "Image": field "sprite": )"
                                 R"("logo.png" is not a PNG picture: it does not start with the PNG signature)");
}

TEST_F(ImageTest, SetNativeSizeTakesTheSpritesPixels) {
    ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / "ui/menu.json", "Menu"), "");
    GameObject* badge = FindByPath("Canvas/Badge");
    badge->GetComponent<Image>()->SetNativeSize();
    EXPECT_EQ(badge->GetComponent<RectTransform>()->sizeDelta, Vector2(37, 21));
}

TEST_F(ImageTest, SetNativeSizeWarnsWhenItCannot) {
    ASSERT_EQ(engine.scenes().LoadFileNow(Content::Root() / "ui/menu.json", "Menu"), "");
    LogCapture log;
    FindByPath("Canvas/Loose")->GetComponent<Image>()->SetNativeSize();
    EXPECT_TRUE(
        log.ContainsAt(LogLevel::Warning, "Canvas/Loose: SetNativeSize needs a RectTransform beside the Image"));

    GameObject* blank = CreateGameObject("Blank");
    auto* rect = blank->AddComponent<RectTransform>();
    blank->AddComponent<Image>()->SetNativeSize();
    EXPECT_TRUE(log.ContainsAt(LogLevel::Warning, "Blank: SetNativeSize needs a sprite; the image has none"));
    // The rectangle is there and only the sprite is missing, so the size must stay as it was.
    EXPECT_EQ(rect->sizeDelta, Vector2(100, 100));
}

}  // namespace
