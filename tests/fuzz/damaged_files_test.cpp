// The game run on a copy of its content with one file damaged: how it ends
// (status 2 with the file and the place named, or status 0 when it can go on)
// for each kind of damage the data fuzzer found faults with.
#include <gtest/gtest.h>

#include "fuzz/data_files.h"
#include "fuzz/game_run.h"
#include "fuzz/scratch_content.h"

#include <algorithm>
#include <functional>
#include <regex>

namespace wt::fuzz {
namespace {

// Both figures count from 1. In "a\nbc" offset 3 is the 'c': one newline lies before it, so the
// line is 2, and that newline is at offset 1, so the column is 3 - 2 + 1 = 2.
std::string LineAndColumn(const std::string& text, size_t at) {
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n');
    // At offset 0, at - 1 would wrap round and the search would cover the whole text. Starting one
    // before `at` also keeps a newline on the line it ends.
    const size_t lineStart = at == 0 ? std::string::npos : text.rfind('\n', at - 1);
    const size_t column = at - (lineStart == std::string::npos ? 0 : lineStart + 1) + 1;
    return std::to_string(line) + ":" + std::to_string(column);
}

// A damaged copy of a file, and the place of the damage ("line:column").
struct Damaged {
    std::string bytes;
    std::string place;
};
using Damage = std::function<Damaged(const std::string&)>;

// The first match of `pattern`'s first group replaced by `with`; the fault lies `offset` bytes into `with`.
Damage ReplaceFirst(const std::string& pattern, std::string with, size_t offset = 0) {
    // The lambda keeps its own copies, since it runs long after ReplaceFirst has returned.
    return [pattern, with, offset](const std::string& text) {
        std::smatch m;
        // Content that has changed so that the pattern no longer matches must not pass for
        // damaged. The text put in `place` here is what the test looks for before it starts the
        // game.
        if (!std::regex_search(text, m, std::regex(pattern))) return Damaged{text, "(nothing matches " + pattern + ")"};
        // Only the group is cut out; the rest of the pattern is context that finds the right spot
        // and stays in the file.
        const auto at = static_cast<size_t>(m.position(1));
        const std::string damaged = text.substr(0, at) + with + text.substr(at + static_cast<size_t>(m.length(1)));
        // The place is measured in the damaged text, as that is what the game reads. With
        // `"tiling": [1e999, 1]` put in, offset 11 steps over `"tiling": [` to the first digit of
        // 1e999.
        return Damaged{damaged, LineAndColumn(damaged, at + offset)};
    };
}

// The group leaves out the colon, bracket or comma before the number, so a replacement stands
// where a value is expected and the text around it stays well formed.
const std::string kFirstNumber = R"([:\[,]\s*(-?[0-9][0-9.eE+-]*))";

// Nested(3) is "[[[]]]": balanced, so depth is the one thing wrong with it.
std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// Keeps the leading share of the bytes, rounded down: 0.001 of 50000 bytes leaves 50. The place
// stays empty, so a case using this must not put "{place}" in its expected texts.
Damage CutAt(double share) {
    return [share](const std::string& text) {
        return Damaged{text.substr(0, static_cast<size_t>(static_cast<double>(text.size()) * share)), ""};
    };
}

// One row of the table below. The fields with defaults come last so that most rows can leave them
// off.
struct Case {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    std::string file;  // content path damaged
    Damage damage;
    int status;
    // Each must be in the output; "{place}" stands for the place of the damage.
    std::vector<std::string> said;
    std::string notSaid = {};                 // must not be in the output
    std::vector<std::string> extraArgs = {};  // given after the usual ones
    std::string scene = {};                   // default: the first scene that reads the file
};

// GoogleTest finds this by argument-dependent lookup and shows a case by its name instead of
// dumping the object's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    {"number_out_of_range_in_a_scene",
     "scenes/main_menu.json",
     ReplaceFirst(kFirstNumber, "1e999"),
     2,
     {"scenes/main_menu.json:{place}: number 1e999 is out of range"}},
    {"number_out_of_range_in_a_level",
     "prefabs/levels/level03.json",
     ReplaceFirst(kFirstNumber, "-1e999"),
     2,
     {"prefabs/levels/level03.json:{place}: number -1e999 is out of range"}},
    {"number_out_of_range_in_a_material",
     "materials/paint/body_0.json",
     ReplaceFirst(R"re(("color"))re", R"("tiling": [1e999, 1], "color")", 11),
     2,
     {"\"materials/paint/body_0.json\" is not valid JSON at {place}: number 1e999 is out of range"}},
    {"number_beyond_a_float_in_a_material",
     "materials/paint/body_0.json",
     ReplaceFirst(R"re(("color"))re", R"("tiling": [1, 1e300], "color")"),
     2,
     {"\"materials/paint/body_0.json\": \"tiling\": number 1e+300 out of range"}},
    {"nesting_too_deep_in_a_scene",
     "scenes/main_menu.json",
     ReplaceFirst(kFirstNumber, Nested(100000)),
     2,
     {"scenes/main_menu.json:", "lists and objects nested more than 128 deep"}},
    {"nesting_too_deep_in_a_level",
     "prefabs/levels/level03.json",
     ReplaceFirst(kFirstNumber, Nested(5000)),
     2,
     {"prefabs/levels/level03.json:", "lists and objects nested more than 128 deep"}},
    {"nul_in_a_prefab_path",
     "prefabs/levels/level03.json",
     ReplaceFirst(R"re("prefabs/[^"]*("))re", "\\u0000x\""),
     2,
     {"prefabs/levels/level03.json: object", "\\u0000x\" holds a NUL character"}},
    {"nul_in_a_texture_path",
     "materials/paint/body_0.json",
     ReplaceFirst(R"re("textures/[^"]*("))re", "\\u0000.png\""),
     2,
     {"materials/paint/body_0.json", "\\u0000.png\" holds a NUL character"}},
    {"nul_in_the_scene_list",
     "scenes.json",
     ReplaceFirst(R"re("scenes/[^"]*("))re", "\\u0000\""),
     2,
     {"scenes.json: scenes[0].file", "holds a NUL character"}},
    {"nul_in_a_scene_name",
     "scenes.json",
     ReplaceFirst(R"re("Boo(t)")re", "t\\u0000"),
     2,
     {"scenes.json: scenes[0].name \"Boot\\u0000\" holds a NUL character"}},
    // A level's value in a prefab it places is the level's fault, not the prefab's.
    {"wrong_type_in_a_placed_prefab",
     "prefabs/levels/level04.json",
     ReplaceFirst(R"("prefab": "prefabs/props/vehicle_body.json"[^\n]*"type": "BoxCollider", "size": (\[[^\]]*\]))",
                  "\"big\""),
     2,
     {"prefabs/levels/level04.json: object \"",
      "component \"BoxCollider\": field \"size\": expected [x, y, z], found a text"},
     "prefabs/props/vehicle_body.json: object"},
    {"wrong_type_in_a_scene",
     "scenes/main_menu.json",
     ReplaceFirst(R"("active": (true|false))", "\"yes\""),
     2,
     {"scenes/main_menu.json: object \"", "\"active\" must be true or false"}},
    {"truncated_prefab", "prefabs/props/building.json", CutAt(0.5), 2, {"prefabs/props/building.json:", "parse error"}},
    {"truncated_picture", "textures/paint/stock_0.png", CutAt(0.1), 2, {"textures/paint/stock_0.png"}},
    {"truncated_sound", "sounds/win.wav", CutAt(0.001), 2, {"\"sounds/win.wav\" is not a PCM WAV file"}},
    // The menu loaded by the boot screen is damaged: the boot screen stays and the game goes on.
    {"damaged_menu_loaded_in_play",
     "scenes/main_menu.json",
     CutAt(0.5),
     0,
     {"scene \"MainMenu\" (scenes/main_menu.json) did not load; keeping the current scene", "parse error"},
     "",
     {"--seconds", "3"},
     "Boot"},
};

class DamagedFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedFile, EndsWithItsStatusAndNamesTheFile) {
    const Case& c = GetParam();
    const std::filesystem::path content = std::filesystem::path(WT_SOURCE_DIR) / "content";
    std::string scene = c.scene;
    // Any scene that reads the file will do, so the first is taken. ListDataFiles gives the boot
    // scene to files no scene reaches, so front() has an element; a scene still empty after the
    // loop means the path is not in the content.
    if (scene.empty())
        for (const DataFile& f : ListDataFiles(content))
            if (f.path == c.file) scene = f.scenes.front();
    ASSERT_FALSE(scene.empty()) << c.file << " is not a data file of the content";
    ScratchContent scratch(content);
    const Damaged damaged = c.damage(scratch.Original(c.file));
    ASSERT_EQ(damaged.place.find("nothing matches"), std::string::npos) << damaged.place;
    scratch.Write(c.file, damaged.bytes);
    std::vector<std::string> args{"--headless",
                                  "--content",
                                  scratch.content().string(),
                                  "--scene",
                                  scene,
                                  "--profile",
                                  (scratch.work() / "profile.sqlite").string()};
    // A case with arguments of its own must bring its own limit on the run, as the last one does
    // with "--seconds 3".
    if (c.extraArgs.empty()) args.insert(args.end(), {"--frames", "10"});
    args.insert(args.end(), c.extraArgs.begin(), c.extraArgs.end());
    const RunResult run = RunGame(WT_WORKTRUCK, args, std::chrono::seconds(300));
    // Comparing the description instead of the bare status makes a crash or a timeout show up in
    // words when the check fails.
    EXPECT_EQ(Describe(run), "exit status " + std::to_string(c.status)) << run.output;
    // Taken by value because the placeholder is filled in here. Its 7 characters give way to the
    // place, so with damage at 12:18 the text sought reads "scenes/main_menu.json:12:18: number
    // 1e999 is out of range".
    for (std::string said : c.said) {
        if (auto at = said.find("{place}"); at != std::string::npos) said.replace(at, 7, damaged.place);
        EXPECT_NE(run.output.find(said), std::string::npos) << "not said: " << said << "\noutput:\n" << run.output;
    }
    if (!c.notSaid.empty()) {
        EXPECT_EQ(run.output.find(c.notSaid), std::string::npos) << run.output;
    }
}

INSTANTIATE_TEST_SUITE_P(Game, DamagedFile, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The --ads-config file given on the command line, damaged.
TEST(DamagedAdsConfig, IsRefusedWithStatusTwoNamingThePlace) {
    // The columns follow from the texts. The value after `{"fill": ` starts at column 10. In the
    // nested text the object is level 1 and the bracket at column 10 is level 2, so column 137
    // opens level 129, the first beyond 128. The cut text is 38 characters long with its last
    // space, so the parser fails at 39. The last text is valid JSON of the wrong shape, so its
    // message names the field and no place.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"fill": 1e999})", "ads.json: not JSON at 1:10: number 1e999 is out of range"},
        {R"({"fill": )" + Nested(100000) + "}",
         "ads.json: not JSON at 1:137: lists and objects nested more than 128 deep"},
        {R"({"fill": 0.5, "seconds": {"rewarded": )", "ads.json: not JSON at 1:39: parse error"},
        {R"({"fill": "all"})", "ads.json: fill: must be an object"},
    };
    // The content itself stays whole here; one scratch folder serves all the cases, and ads.json
    // is written anew for each.
    ScratchContent scratch(std::filesystem::path(WT_SOURCE_DIR) / "content");
    for (const auto& [text, said] : cases) {
        WriteBytes(scratch.work() / "ads.json", text);
        const RunResult run =
            RunGame(WT_WORKTRUCK,
                    {"--headless", "--content", scratch.content().string(), "--frames", "1", "--ads-config",
                     (scratch.work() / "ads.json").string(), "--profile", (scratch.work() / "profile.sqlite").string()},
                    std::chrono::seconds(120));
        EXPECT_EQ(Describe(run), "exit status 2") << run.output;
        EXPECT_NE(run.output.find(said), std::string::npos) << "not said: " << said << "\noutput:\n" << run.output;
    }
}

}  // namespace
}  // namespace wt::fuzz
