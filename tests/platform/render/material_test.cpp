/*
 * Checks how material JSON becomes shared Material assets, how texture changes and renderer tints
 * act on them, and how bad files are reported. The fixture builds a scratch content folder, points
 * the global Content root at it and empties the Assets cache, so later loads resolve inside that
 * folder. The tests then load by content-relative path. For bad input, LoadError rewrites one file
 * and turns the thrown FieldError into text, which is searched for the file's name and the
 * expected complaint.
 */
#include <gtest/gtest.h>

#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/field_error.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

#include <filesystem>
#include <fstream>

using namespace wt;

namespace {

// A content folder of its own: two material files and the pictures they name.
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetStderrEnabled(false);
        // One folder per test: ctest runs them side by side.
        root_ = std::filesystem::temp_directory_path() /
                ("wt-materials-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // copy_file throws when its target exists, so a folder left by an aborted run has to go
        // before the copies below.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "materials");
        std::filesystem::create_directories(root_ / "textures");
        // Both files hold the same picture, so tests tell them apart by path or asset pointer, not
        // by size or pixels.
        std::filesystem::copy_file(std::filesystem::path(WT_TEST_FIXTURES) / "ui" / "badge.png",
                                   root_ / "textures" / "a.png");
        std::filesystem::copy_file(std::filesystem::path(WT_TEST_FIXTURES) / "ui" / "badge.png",
                                   root_ / "textures" / "b.png");
        Write("materials/body.json", R"({"color": "#ff8000", "_MainTex": "textures/a.png", "tiling": [2, 3]})");
        Content::SetRoot(root_);
        Assets::ClearCache();
    }
    void TearDown() override {
        Assets::ClearCache();
        std::filesystem::remove_all(root_);
    }
    // The temporary stream closes at the end of the statement, so the text is in the file before a
    // load reads it.
    void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }
    // Returns the FieldError's text, or an empty string if the load succeeds, which then fails the
    // caller's searches. The cache is cleared because each case reuses the same path. Other
    // exception types pass through and fail the test.
    std::string LoadError(const std::string& text) {
        Write("materials/broken.json", text);
        Assets::ClearCache();
        try {
            Assets::Load<Material>("materials/broken.json");
        } catch (const FieldError& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path root_;
};

TEST_F(MaterialTest, ReadsColourMainTextureAndTiling) {
    const auto m = Assets::Load<Material>("materials/body.json");
    // Hex 80 is 128, so green is 128/255 and not exactly 0.5. With six digits the alpha is 1.
    EXPECT_EQ(m->color(), (Color{1.f, 128.f / 255.f, 0.f, 1.f}));
    ASSERT_NE(m->mainTexture(), nullptr);
    EXPECT_EQ(m->mainTexture()->path(), "textures/a.png");
    EXPECT_GT(m->mainTexture()->width(), 0);
    EXPECT_EQ(m->tiling(), Vector2(2, 3));
    EXPECT_FALSE(m->unlit());
}

// A paint put on a material shows on every renderer that uses it: they share the one loaded asset.
TEST_F(MaterialTest, SettingTheMainTextureChangesEveryUser) {
    MeshRenderer cab, trailer;
    cab.material = {"materials/body.json", Assets::Load<Material>("materials/body.json")};
    trailer.material = {"materials/body.json", Assets::Load<Material>("materials/body.json")};
    const auto paint = Assets::Load<Texture>("textures/b.png");
    cab.material->SetTexture(Material::kMainTex, paint);
    EXPECT_EQ(trailer.material->mainTexture(), paint.get());
    // The literal key reaches the same slot that was set through Material::kMainTex.
    EXPECT_EQ(trailer.material->GetTexture("_MainTex"), paint);
}

TEST_F(MaterialTest, OnlyTheMainTextureExists) {
    const auto m = Assets::Load<Material>("materials/body.json");
    const Texture* before = m->mainTexture();
    // Setting another slot is ignored without an error: the main texture stays and nothing is
    // stored under the new key.
    m->SetTexture("_BumpMap", Assets::Load<Texture>("textures/b.png"));
    EXPECT_EQ(m->mainTexture(), before);
    EXPECT_EQ(m->GetTexture("_BumpMap"), nullptr);
}

TEST_F(MaterialTest, TheRendererTintMultipliesTheMaterialColour) {
    MeshRenderer r;
    r.material = {"materials/body.json", Assets::Load<Material>("materials/body.json")};
    r.color = {0.5f, 1.f, 1.f, 0.5f};
    // Channels multiply one by one, alpha included: 1 * 0.5, 128/255 * 1, 0 * 1 and 1 * 0.5.
    EXPECT_EQ(r.EffectiveColor(), (Color{0.5f, 128.f / 255.f, 0.f, 0.5f}));
    MeshRenderer plain;
    plain.color = {0.2f, 0.3f, 0.4f, 1.f};
    EXPECT_EQ(plain.EffectiveColor(), plain.color) << "no material draws in the renderer's colour";
}

TEST_F(MaterialTest, BrokenFilesNameTheFileAndTheKey) {
    // Pairs of file text and a fragment its error must hold. 1e300 parses but is out of range for
    // the field, while 1e999 is already refused by the parser. In the nested case the text before
    // the lists is 11 characters and the object is itself one level, so the 128th bracket, at
    // column 11 + 128 = 139, opens level 129.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"color": "orange"})", "\"color\" must be"},
        {R"({"_MainTex": "textures/none.png"})", "\"_MainTex\""},
        {R"({"_MainTex": 3})", "\"_MainTex\" must be a content path"},
        {R"({"tiling": [1]})", "\"tiling\" must be [x, y]"},
        {R"({"unlit": "yes"})", "\"unlit\" must be true or false"},
        {R"({"shininess": 3})", "unknown key \"shininess\""},
        {R"([1])", "a material file is an object"},
        {R"({"color": )", "is not valid JSON"},
        {R"({"tiling": [1e300, 1]})", "\"tiling\": number 1e+300 out of range"},
        {R"({"tiling": [1e999, 1]})", "is not valid JSON at 1:13: number 1e999 is out of range"},
        {R"({"_MainTex": "textures/a.png\u0000.jpg"})",
         "asset path \"textures/a.png\\u0000.jpg\" holds a NUL character"},
        {R"({"tiling": )" + std::string(200, '[') + std::string(200, ']') + "}",
         "is not valid JSON at 1:139: lists and objects nested more than 128 deep"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string e = LoadError(text);
        EXPECT_NE(e.find("materials/broken.json"), std::string::npos) << text << " gave: " << e;
        EXPECT_NE(e.find(expected), std::string::npos) << text << " gave: " << e;
    }
}

}  // namespace
