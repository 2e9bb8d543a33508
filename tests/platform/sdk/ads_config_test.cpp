/*
 * Checks how advert settings get from JSON into an AdsConfig and how bad input is turned down.
 * LoadAdsConfig reads a file and gives either a config or an empty result with a message in its
 * error argument. Apply lays a patch over a config already in use and returns the reason for a
 * refusal, or an empty string when it is taken.
 */
#include <gtest/gtest.h>

#include "platform/sdk/ads_config.h"
#include "platform/system/temp_dir.h"

#include <nlohmann/json.hpp>

using namespace wt;

TEST(AdsConfigTest, TheShippedConfigurationLoads) {
    std::string error;
    auto config = LoadAdsConfig(std::filesystem::path(WT_SOURCE_DIR) / "content/config/ads.json", error);
    // Stops the test here on failure, since the lines below dereference the config.
    ASSERT_TRUE(config) << error;
    EXPECT_EQ(error, "");
    EXPECT_TRUE(config->consent.granted);
    EXPECT_FALSE(config->storeUrlPrefix.empty());
    EXPECT_EQ(config->testDeviceId.size(), 32u);
}

TEST(AdsConfigTest, ABadKeyOrValueIsNamedAndChangesNothing) {
    struct Case {
        nlohmann::json patch;
        std::string why;
    };
    const Case cases[] = {
        {{{"fill", 1.5}}, "fill: must be from 0 to 1"},
        {{{"fill", {{"popup", 1}}}}, "fill.popup: unknown advert format"},
        {{{"latency", "soon"}}, "latency: must be a number"},
        {{{"seed", -3}}, "seed: must be a whole number of 0 or more"},
        {{{"seconds", {{"banner", 2}}}}, "seconds.banner: only full-screen formats count down"},
        {{{"consent", {{"answer", "maybe"}}}}, "consent.answer: must be \"granted\" or \"refused\""},
        {{{"consent", {{"colour", "red"}}}}, "consent.colour: unknown key"},
        {{{"errors", nlohmann::json::array()}}, "errors: must be a list of at least one text"},
        {{{"review", {{"requestError", 3}}}}, "review.requestError: must be a text"},
        {{{"adUnit", "x"}}, "adUnit: unknown key"},
    };
    for (const Case& c : cases) {
        AdsConfig config;
        config.latency = 0.25;
        // A good patch first moves latency from 0.25 to 0.75 and seed to 9, so a refused patch
        // that altered or reset either would show.
        EXPECT_EQ(config.Apply({{"latency", 0.75}, {"seed", 9}}), "");
        EXPECT_EQ(config.Apply(c.patch), c.why) << c.patch.dump();
        EXPECT_EQ(config.latency, 0.75);  // nothing of a refused patch is applied
        EXPECT_EQ(config.seed, 9u);
    }
}

TEST(AdsConfigTest, OneFillForAllOrOnePerFormat) {
    AdsConfig config;
    ASSERT_EQ(config.Apply({{"fill", 0.5}}), "");
    EXPECT_EQ(config.Fill(AdFormat::AppOpen), 0.5);
    EXPECT_EQ(config.Fill(AdFormat::MediationRewarded), 0.5);
    // An object changes just the formats it names: rewarded drops to 0 while interstitial keeps
    // the 0.5 given to all.
    ASSERT_EQ(config.Apply({{"fill", {{"rewarded", 0}}}}), "");
    EXPECT_EQ(config.Fill(AdFormat::Rewarded), 0);
    EXPECT_EQ(config.Fill(AdFormat::Interstitial), 0.5);
}

TEST(AdsConfigTest, AFileErrorNamesTheFile) {
    test::TempDir dir;
    std::string error;
    EXPECT_FALSE(LoadAdsConfig(dir / "missing.json", error));
    EXPECT_NE(error.find("missing.json: cannot read"), std::string::npos) << error;
    test::WriteFile(dir / "broken.json", "{\"fill\": ");
    EXPECT_FALSE(LoadAdsConfig(dir / "broken.json", error));
    EXPECT_NE(error.find("broken.json: not JSON"), std::string::npos) << error;
    test::WriteFile(dir / "wrong.json", R"({"consent": {"answer": "perhaps"}})");
    EXPECT_FALSE(LoadAdsConfig(dir / "wrong.json", error));
    EXPECT_NE(error.find("wrong.json: consent.answer"), std::string::npos) << error;
}

// A damaged file is refused, naming the file and the place, and never throws out of the loader.
TEST(AdsConfigTest, ADamagedFileNamesThePlace) {
    // Places are line:column, from 1. The object is level 1 and the first bracket, at column 10,
    // level 2, so level 129 falls at column 137. The last two are valid JSON, refused by key
    // instead: 18446744073709551616 is 2^64, one more than 64 bits hold, and 1e308 still fits a
    // double but is no text.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"fill": 1e999})", "ads.json: not JSON at 1:10: number 1e999 is out of range"},
        {R"({"latency": -1e999})", "ads.json: not JSON at 1:13: number -1e999 is out of range"},
        {R"({"fill": )" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "ads.json: not JSON at 1:137: lists and objects nested more than 128 deep"},
        {R"({"fill": {"banner": 0.5)", "ads.json: not JSON at 1:24: parse error"},
        {R"({"seed": 18446744073709551616})", "ads.json: seed: must be a whole number of 0 or more"},
        {R"({"errors": [1e308]})", "ads.json: errors[]: must be a text"},
    };
    test::TempDir dir;
    for (const auto& [text, message] : cases) {
        test::WriteFile(dir / "ads.json", text);
        std::string error;
        // The nested case runs past 200,000 characters, so a failure prints the first 40.
        EXPECT_FALSE(LoadAdsConfig(dir / "ads.json", error)) << text.substr(0, 40);
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(AdsConfigTest, IdentifiersAreMaskedForTheLog) {
    EXPECT_EQ(MaskIdentifier("wt-local/interstitial-0003"), "wt-l\u20260003");
    EXPECT_EQ(MaskIdentifier("short"), "*****");
    EXPECT_EQ(MaskIdentifier("wt-local/interstitial-0003").find("interstitial"), std::string::npos);
}
