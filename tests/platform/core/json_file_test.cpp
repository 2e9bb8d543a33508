/*
 * Checks how JSON files are read and how paths to content are vetted. Faults are compared as whole
 * messages, made of file name, line, column and reason, so a change of wording or of column
 * counting fails here. The limits are tested from both sides, just allowed and refused. The path
 * tests deal mainly with NUL characters, at which a C string would end early.
 */
#include <gtest/gtest.h>

#include "platform/core/content.h"
#include "platform/core/json_file.h"
#include "platform/system/temp_dir.h"

using namespace wt;

namespace {

// With the object form the innermost braces hold a key without a value, which is not valid JSON.
// That does not show, because the depth limit is met first.
std::string Nested(int depth, const std::string& open = "[", const std::string& close = "]") {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

std::string FaultOf(const std::string& text) {
    try {
        ParseJsonText(text, "t.json");
    } catch (const JsonError& e) {
        return e.what();
    }
    return "(no fault)";
}

}  // namespace

TEST(JsonFile, EveryFaultNamesTheFileAndThePlace) {
    struct Case {
        std::string text;
        std::string fault;
    };
    const Case cases[] = {
        {R"({"a": 1e999})", "t.json:1:7: number 1e999 is out of range"},
        {"[2, -1e999]", "t.json:1:5: number -1e999 is out of range"},
        {"{\"a\":\n  1E+400}", "t.json:2:3: number 1E+400 is out of range"},
        {"1e999", "t.json:1:1: number 1e999 is out of range"},
        {Nested(100000), "t.json:1:129: lists and objects nested more than 128 deep"},
        {"{\"a\":\n" + Nested(200, "{\"b\": ", "}"), "t.json:2:763: lists and objects nested more than 128 deep"},
        // A file cut short: the place is just past its end.
        {R"({"a": [1, 2)",
         "t.json:1:12: parse error: syntax error while parsing array - unexpected end of input; expected ']'"},
        {"",
         "t.json:1:1: parse error: syntax error while parsing value - unexpected end of input; expected '[', '{', or a "
         "literal"},
    };
    for (const Case& c : cases) EXPECT_EQ(FaultOf(c.text), c.fault) << c.text.substr(0, 40);
}

TEST(JsonFile, TheDeepestNestingAllowedAndTheWidestNumbersRead) {
    EXPECT_NO_THROW(ParseJsonText(Nested(kMaxJsonDepth), "t.json"));
    // The last number is the largest unsigned 64-bit integer.
    EXPECT_EQ(ParseJsonText("[1e308, -1e308, 18446744073709551615]", "t.json").size(), 3u);
}

TEST(JsonFile, APathHoldingANulIsRefusedNotCut) {
    test::TempDir dir;
    test::WriteFile(dir / "a.json", "{}");
    std::string text;
    EXPECT_TRUE(ReadWholeFile(dir / "a.json", text));
    EXPECT_FALSE(ReadWholeFile(dir.path(), text)) << "a folder is no file";
    // The explicit length keeps the NUL in the string. Cut at the NUL, the path would name a.json,
    // which exists, and the read would succeed.
    EXPECT_FALSE(ReadWholeFile((dir / "a.json").string() + std::string("\0.png", 5), text));
    EXPECT_THROW(ReadJsonFile((dir / "a.json").string() + std::string("\0x", 2), "a.json"), JsonError);
}

TEST(JsonFile, ContentPathsThatNameNoContentFile) {
    struct Case {
        std::string path;
        std::string refusal;
    };
    const Case cases[] = {
        {"sprites/a.png", ""},
        {std::string("sprites/a.png\0.txt", 18), "holds a NUL character"},
        {"", "is empty"},
        {"/etc/passwd", "must be relative to the content folder"},
        {"sprites/../../secret", "must stay inside the content folder"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Content::Refusal(c.path), c.refusal) << c.path;
        // Resolve must give a path exactly when Refusal has nothing to say.
        EXPECT_EQ(Content::Resolve(c.path).has_value(), c.refusal.empty()) << c.path;
    }
    EXPECT_EQ(Quoted(std::string("a\0b", 3)), "\"a\\u0000b\"");
}
