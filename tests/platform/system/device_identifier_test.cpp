/*
 * Checks that DeviceIdentifier makes a random id once for a data folder, stores it in the file
 * device-id and returns the same one on later calls. A readable id is normalised only in the
 * returned text, while a damaged file is moved aside before a new id is written. Each test works
 * in its own temporary folder, so no id carries over from one to another.
 */
#include "platform/system/device_identifier.h"

#include "env_guard.h"
#include "platform/core/log.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace wt {
namespace {

namespace fs = std::filesystem;

bool LooksLikeLowercaseUuid(const std::string& text) {
    // The fixed 4 and the [89ab] are the version and variant digits of a random UUID, so an id of
    // another kind does not match.
    static const std::regex uuid("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    return std::regex_match(text, uuid);
}

constexpr const char* kSomeId = "3f2b8c1e-9d4a-4e6b-8a7c-1b2d3e4f5a6b";

class DeviceIdentifierTest : public ::testing::Test {
protected:
    void SetUp() override { Log::SetStderrEnabled(false); }
    test::TempDir dir_;
    fs::path idFile() const { return dir_ / "device-id"; }
};

TEST_F(DeviceIdentifierTest, MadeOnceAndKeptInTheFile) {
    const fs::path dataDir = dir_ / "not-yet" / "created";
    const std::string id = DeviceIdentifier(dataDir);
    EXPECT_TRUE(LooksLikeLowercaseUuid(id)) << id;
    EXPECT_EQ(test::ReadFile(dataDir / "device-id"), id + "\n");
    EXPECT_EQ(DeviceIdentifier(dataDir), id);
    // No temp file left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dataDir), fs::directory_iterator()), 1);
}

TEST_F(DeviceIdentifierTest, EachDataFolderGetsItsOwnRandomId) {
    EXPECT_NE(DeviceIdentifier(dir_ / "a"), DeviceIdentifier(dir_ / "b"));
}

TEST_F(DeviceIdentifierTest, ExistingIdIsReadAsLowercaseAndLeftAlone) {
    const char* stored[] = {"3f2b8c1e-9d4a-4e6b-8a7c-1b2d3e4f5a6b\n", "3F2B8C1E-9D4A-4E6B-8A7C-1B2D3E4F5A6B",
                            "  3f2b8c1e-9d4a-4e6b-8a7c-1b2d3e4f5a6b \r\n"};
    for (const char* content : stored) {
        SCOPED_TRACE(content);
        test::WriteFile(idFile(), content);
        EXPECT_EQ(DeviceIdentifier(dir_.path()), kSomeId);
        // Lowercasing and trimming apply to the returned id alone: the uppercase file still holds
        // uppercase afterwards.
        EXPECT_EQ(test::ReadFile(idFile()), content);
        EXPECT_FALSE(fs::exists(dir_ / "device-id.bad"));
    }
}

TEST_F(DeviceIdentifierTest, DamagedFileIsKeptAsideAndReplaced) {
    // Near misses count as damage too: one character too many makes 37 and one too few makes 35,
    // where a UUID has 36.
    const std::string damaged[] = {
        "",
        "garbage\n",
        "00000000-0000-0000-0000-000000000000\n",  // the nil UUID identifies nobody
        std::string(kSomeId) + "x",
        std::string(kSomeId).substr(1),
        std::string(300, 'a'),
    };
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.substr(0, 40));
        // With the last round's copy still there, this one would go to device-id.bad.1 and the
        // check below would read the old content.
        fs::remove(dir_ / "device-id.bad");
        test::WriteFile(idFile(), content);
        LogCapture capture;
        const std::string id = DeviceIdentifier(dir_.path());
        EXPECT_TRUE(LooksLikeLowercaseUuid(id)) << id;
        EXPECT_EQ(test::ReadFile(dir_ / "device-id.bad"), content);
        EXPECT_EQ(test::ReadFile(idFile()), id + "\n");
        EXPECT_TRUE(capture.ContainsAt(
            LogLevel::Warning, "DeviceIdentifier: " + idFile().string() + " line 1: not a device id; kept it as " +
                                   (dir_ / "device-id.bad").string() + " and made a new id"));
        EXPECT_EQ(DeviceIdentifier(dir_.path()), id);
    }
}

TEST_F(DeviceIdentifierTest, EarlierDamagedFileIsNotOverwritten) {
    test::WriteFile(dir_ / "device-id.bad", "older");
    test::WriteFile(idFile(), "newer");
    DeviceIdentifier(dir_.path());
    EXPECT_EQ(test::ReadFile(dir_ / "device-id.bad"), "older");
    EXPECT_EQ(test::ReadFile(dir_ / "device-id.bad.1"), "newer");
}

TEST_F(DeviceIdentifierTest, UnwritableFolderStillGivesOneIdForTheRun) {
    test::WriteFile(dir_ / "plain-file", "x");
    // A path below a plain file cannot become a folder whatever the user's rights, so this fails
    // even for root, which a read-only folder would not.
    const fs::path dataDir = dir_ / "plain-file" / "sub";  // cannot be created
    LogCapture capture;
    const std::string id = DeviceIdentifier(dataDir);
    EXPECT_TRUE(LooksLikeLowercaseUuid(id)) << id;
    // Nothing could be stored, so the second call can match only if the id is remembered within
    // the process.
    EXPECT_EQ(DeviceIdentifier(dataDir), id);
    EXPECT_TRUE(capture.Mentions("holds for this run only"));
}

TEST_F(DeviceIdentifierTest, IsNotTheMachineId) {
    const std::string machineId = test::ReadFile("/etc/machine-id");
    if (machineId.empty()) GTEST_SKIP() << "no /etc/machine-id here";
    std::string id = DeviceIdentifier(dir_.path());
    // The machine id is written as 32 hex digits without dashes, so the four dashes must go before
    // the two can be compared.
    id.erase(std::remove(id.begin(), id.end(), '-'), id.end());
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(machineId.find(id), std::string::npos);
}

TEST_F(DeviceIdentifierTest, DefaultLivesInTheDataDirectory) {
    test::EnvGuard xdg("XDG_DATA_HOME", dir_.path().string());
    const std::string id = DeviceIdentifier();
    EXPECT_EQ(test::ReadFile(dir_ / "worktruck" / "device-id"), id + "\n");
}

}  // namespace
}  // namespace wt
