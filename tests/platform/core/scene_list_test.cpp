/*
 * Feeds damaged scene lists to the scene manager and checks that each is refused with a logged
 * message saying where the fault lies, while the list loaded before stays in use.
 */
#include <gtest/gtest.h>

#include "probe.h"

#include "platform/core/scene_manager.h"
#include "platform/system/temp_dir.h"

using namespace wt;
using namespace wt::test;

class SceneList : public EngineTest {};

// A damaged scene list is refused with the place of its fault, and the list the game had stays.
TEST_F(SceneList, ADamagedListIsRefusedNamingThePlace) {
    struct Case {
        std::string text;
        std::string logged;
    };
    const Case cases[] = {
        {R"({"scenes": [{"name": "Boot", "file": "scenes/boot.json\u0000x"}]})",
         "list.json: scenes[0].file \"scenes/boot.json\\u0000x\" holds a NUL character"},
        {R"({"scenes": [{"name": "Bo\u0000ot", "file": "scenes/boot.json"}]})",
         "list.json: scenes[0].name \"Bo\\u0000ot\" holds a NUL character"},
        {R"({"scenes": [{"name": "Boot", "file": "scenes/boot.json"}, {"name": "Up", "file": "../up.json"}]})",
         "list.json: scenes[1].file \"../up.json\" must stay inside the content folder"},
        {R"({"scenes": [{"name": "Boot", "file": "scenes/boot.json", "size": 1e999}]})",
         "list.json:1:66: number 1e999 is out of range"},
        {R"({"scenes": )" + std::string(5000, '[') + std::string(5000, ']') + "}",
         "list.json:1:139: lists and objects nested more than 128 deep"},
    };
    // A good list has to be in place first, or there would be nothing to keep.
    ASSERT_TRUE(engine.scenes().LoadList(std::string(WT_TEST_FIXTURES) + "/scenes.json"));
    const size_t known = engine.scenes().list().size();
    TempDir dir;
    for (const Case& c : cases) {
        WriteFile(dir / "list.json", c.text);
        LogCapture log;
        EXPECT_FALSE(engine.scenes().LoadList(dir / "list.json")) << c.text.substr(0, 60);
        EXPECT_TRUE(log.Mentions(c.logged)) << c.logged;
        EXPECT_EQ(engine.scenes().list().size(), known);
    }
}
