/*
 * Drives the car shop through its buttons and checks the labels, the visible panels and the stored
 * profile. A test fills Prefs, calls OpenShop to load the scene and run its first frame, pages to
 * a car, presses a button and compares. Ownership is a text with one character per car, '1' for
 * owned, under "CarValue"; the equipped car's index is under "crownvalueother". The order matters:
 * the shop reads its cash when it starts, so what a test sets in Prefs later is not on the label
 * until a purchase is tried.
 */
#include <gtest/gtest.h>

#include "garage/register_types.h"
#include "garage/shop_manager.h"
#include "platform/core/clock.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/register_types.h"
#include "platform/ui/text.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <stdexcept>
#include <string>

#include <unistd.h>

using namespace wt;

namespace {

const std::filesystem::path kShop = std::filesystem::path(WT_SOURCE_DIR) / "tests/garage/fixtures/showroom_shop.json";
// Prices and titles repeat what the fixture scene holds, indexed by car, so a change there needs
// the same change here.
const int kPrices[] = {300, 500, 800};
const char* const kTitles[] = {"Pickup", "Tow Van", "Crown"};

}  // namespace

// Keeps the profile in memory unless a test opens a file. The helpers take object names below
// Canvas.
class ShowroomTest : public ::testing::Test {
protected:
    ShowroomTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterGarageTypes();
        Prefs::Close();  // every test starts from an empty profile in memory
    }
    ~ShowroomTest() override {
        // Objects are destroyed while the profile is still open, then the profile is closed.
        engine.DestroyAll();
        Prefs::Close();
    }

    // Loads the shop and runs its first frame: it starts.
    void OpenShop() {
        ASSERT_EQ(engine.scenes().LoadFileNow(kShop, "MainMenu"), "");
        engine.Frame(1.0 / 60.0);
    }
    // Finds hidden objects too, which Shown relies on to answer false. A wrong name throws with
    // that name, so the helpers below can use the result without a null check.
    static GameObject* At(const std::string& name) {
        GameObject* go = FindByPath("Canvas/" + name);
        if (!go) throw std::runtime_error("no object Canvas/" + name);
        return go;
    }
    static std::string Label(const std::string& name) { return At(name)->GetComponent<Text>()->text; }
    // Counts hidden parents as well: an object whose own flag is on still reads as not shown
    // inside a closed panel.
    static bool Shown(const std::string& name) { return At(name)->activeInHierarchy(); }
    static bool Press(const std::string& button) { return At("Shop/" + button)->GetComponent<Button>()->Press(); }
    static ShopManager* Shop() { return At("Shop")->GetComponent<ShopManager>(); }
    // Which child of Cars is active, -1 for none, -2 for more than one.
    static int ActiveCar() {
        int active = -1;
        for (int i = 0; i < 3; ++i)
            if (At("Shop/Cars/Car" + std::to_string(i))->activeSelf()) active = active == -1 ? i : -2;
        return active;
    }
    // Presses Next car times from the car on show, so it lands on the given index when called
    // right after OpenShop, which starts at car 0.
    void PageTo(int car) {
        for (int i = 0; i < car; ++i) ASSERT_TRUE(Press("Next"));
    }
    // The buttons and the price label as the refresh leaves them for a locked car.
    void ExpectLocked(int car) {
        EXPECT_TRUE(Shown("Shop/Buy"));
        EXPECT_FALSE(Shown("Shop/Equip"));
        EXPECT_TRUE(Shown("Shop/Price"));
        // The label has a space before the price: car 1 reads " 500".
        EXPECT_EQ(Label("Shop/Price"), " " + std::to_string(kPrices[car]));
    }
    void ExpectOwned() {
        EXPECT_FALSE(Shown("Shop/Buy"));
        EXPECT_TRUE(Shown("Shop/Equip"));
        EXPECT_FALSE(Shown("Shop/Price"));
    }

    LogCapture log;
    Engine engine;
};

TEST_F(ShowroomTest, AFreshProfileShowsCarZeroLockedWithItsPrice) {
    // A stopped clock, as a paused level would leave it; opening the shop must set it running
    // again.
    Time::SetTimeScale(0);
    OpenShop();
    EXPECT_EQ(Time::timeScale(), 1.f);
    ExpectLocked(0);
    EXPECT_EQ(Label("Shop/CashText"), "0");
    EXPECT_EQ(Label("Shop/Title"), "Pickup");
    // The equipped index defaults to 0, so car 0 reads as equipped.
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equiped");
    EXPECT_TRUE(log.Contains("0"));
    EXPECT_TRUE(log.Contains("weapon locked"));
    EXPECT_EQ(Shop()->CarValue, "000");
    // The "000" above is the shop's own default, and showing it must not write anything to the
    // profile.
    EXPECT_EQ(Prefs::Dump(), nlohmann::json::object());
}

TEST_F(ShowroomTest, BuyingWithCashAtAndBelowThePrice) {
    struct Case {
        int car;
        int cash;
        bool bought;
        const char* carValue;  // stored afterwards; null: never written
    };
    // Cash equal to the price is enough: 300 buys car 0 and leaves 0, while 299 is refused. For
    // car 2, 801 - 800 leaves 1, and "001" has the '1' at index 2.
    const Case cases[] = {
        {0, 300, true, "100"},    {0, 299, false, nullptr}, {1, 500, true, "010"},
        {1, 499, false, nullptr}, {2, 801, true, "001"},    {2, 0, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "car " << c.car << " cash " << c.cash);
        // Closing drops the previous case's profile, so its cash and cars do not carry over.
        Prefs::Close();
        Prefs::SetInt("Cash", c.cash);
        OpenShop();
        PageTo(c.car);
        // Taken after the paging, so a difference can come from the Buy press alone.
        const nlohmann::json before = Prefs::Dump();
        log.Clear();
        // The press succeeds for a refused purchase too; the refusal shows in the unchanged
        // profile.
        ASSERT_TRUE(Press("Buy"));
        EXPECT_TRUE(log.Contains(std::to_string(c.cash)));
        if (c.bought) {
            EXPECT_EQ(Prefs::GetString("CarValue", "000"), c.carValue);
            EXPECT_EQ(Prefs::GetInt("Cash", -1), c.cash - kPrices[c.car]);
            EXPECT_EQ(Label("Shop/CashText"), std::to_string(c.cash - kPrices[c.car]));
            EXPECT_EQ(Shop()->CarValue, c.carValue);
            ExpectOwned();
        } else {
            EXPECT_EQ(Prefs::Dump(), before);
            EXPECT_EQ(Label("Shop/CashText"), std::to_string(c.cash));
            ExpectLocked(c.car);
        }
    }
}

TEST_F(ShowroomTest, PagingStopsAtBothEnds) {
    OpenShop();
    struct Step {
        const char* button;
        int car;  // shown afterwards
    };
    // Previous on car 0 and Next on car 2 stay where they are instead of wrapping round, and the
    // buttons can still be pressed there. The profile is fresh, so each car reached is locked.
    const Step steps[] = {{"Previous", 0}, {"Next", 1},     {"Next", 2},    {"Next", 2},
                          {"Previous", 1}, {"Previous", 0}, {"Previous", 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.button << " to " << s.car);
        ASSERT_TRUE(Press(s.button));
        EXPECT_EQ(Shop()->CarCurrentValue, s.car);
        EXPECT_EQ(ActiveCar(), s.car);
        EXPECT_EQ(Label("Shop/Title"), kTitles[s.car]);
        ExpectLocked(s.car);
    }
}

TEST_F(ShowroomTest, EquipWritesTheShownCarAndTheLabelFollowsThePaging) {
    // Cars 0 and 2 are owned and car 1 is locked, so the paging below crosses from one state to
    // the other and back.
    Prefs::SetString("CarValue", "101");
    OpenShop();
    ExpectOwned();
    PageTo(2);
    ExpectOwned();
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equip");
    ASSERT_TRUE(Press("Equip"));
    // Stored as an index from 0, so 2 is the third car.
    EXPECT_EQ(Prefs::GetInt("crownvalueother", -1), 2);
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equiped");
    ASSERT_TRUE(Press("Previous"));
    ExpectLocked(1);
    ASSERT_TRUE(Press("Previous"));
    ExpectOwned();
    // Car 0 counted as equipped by default until car 2 was stored.
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equip");
}

TEST_F(ShowroomTest, APurchaseSurvivesTheNextLaunch) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("wt-showroom-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(Prefs::Open(dir / "profile.sqlite"));
    Prefs::SetInt("Cash", 600);
    OpenShop();
    PageTo(1);
    ASSERT_TRUE(Press("Buy"));
    ASSERT_TRUE(Press("Equip"));
    // Ends the first launch: objects first, then the profile, so that what follows can come from
    // the file alone.
    engine.DestroyAll();
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(dir / "profile.sqlite"));
    // The defaults passed here differ from the expected values, so a missing key cannot pass. Cash
    // is 600 - 500 = 100.
    EXPECT_EQ(Prefs::GetString("CarValue", ""), "010");
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 100);
    EXPECT_EQ(Prefs::GetInt("crownvalueother", -1), 1);
    OpenShop();
    EXPECT_EQ(Label("Shop/CashText"), "100");
    // The shop opens on car 0 even though car 1 is equipped.
    ExpectLocked(0);
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equip");
    PageTo(1);
    ExpectOwned();
    EXPECT_EQ(Label("Shop/Equip/Label"), "Equiped");
    Prefs::Close();
    std::filesystem::remove_all(dir);
}

// The shop shows its own copy of the cash, taken when it started; a purchase
// tests and debits the cash stored at that moment, so it never goes below zero.
TEST_F(ShowroomTest, APurchaseTestsTheCashStoredAtThatMoment) {
    struct Case {
        int atStart, now;
        bool bought;
        int after;
    };
    // Car 1 costs 500. Started with 300 but holding 1000, the purchase goes through and leaves
    // 500; started with 1000 but holding 400, it is refused, although the label still shows 1000.
    for (Case c : {Case{300, 1000, true, 500}, Case{1000, 400, false, 400}}) {
        SCOPED_TRACE(::testing::Message() << "started with " << c.atStart << ", " << c.now << " at the purchase");
        Prefs::Close();
        Prefs::SetInt("Cash", c.atStart);
        OpenShop();
        Prefs::SetInt("Cash", c.now);  // paid or spent elsewhere after the shop started
        // A further frame shows that the label is not read again from the profile while the shop
        // runs.
        engine.Frame(1.0 / 60.0);
        EXPECT_EQ(Label("Shop/CashText"), std::to_string(c.atStart));
        PageTo(1);  // 500
        ASSERT_TRUE(Press("Buy"));
        EXPECT_EQ(Prefs::GetString("CarValue", "000"), c.bought ? "010" : "000");
        EXPECT_EQ(Prefs::GetInt("Cash", -1), c.after);
        // The label catches up after a refused purchase as well: 400 in the second case.
        EXPECT_EQ(Label("Shop/CashText"), std::to_string(c.after));
    }
}

TEST_F(ShowroomTest, AStoredOwnershipCutShortCountsTheMissingCarsAsLocked) {
    Prefs::SetString("CarValue", "1");
    Prefs::SetInt("Cash", 500);
    OpenShop();
    ExpectOwned();
    PageTo(1);
    ExpectLocked(1);
    EXPECT_TRUE(log.Mentions("has no character for car 1"));
    ASSERT_TRUE(Press("Buy"));
    // The purchase fills the short text up to one character per car: "1" becomes "110", with car 1
    // now owned and car 2 written as locked.
    EXPECT_EQ(Prefs::GetString("CarValue", ""), "110");
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 0);
    ExpectOwned();
}

TEST_F(ShowroomTest, TheViewsShowOneAtATime) {
    OpenShop();
    ASSERT_TRUE(Press("BoardsTab"));
    EXPECT_TRUE(Shown("Shop/Boards"));
    EXPECT_FALSE(Shown("Shop/Cars"));
    ASSERT_TRUE(Press("CarsTab"));
    EXPECT_TRUE(Shown("Shop/Cars"));
    EXPECT_FALSE(Shown("Shop/Boards"));
}

// No advert is asked for: the watch-ad button only swaps panels, so with no
// video at all the profile stays as it was.
TEST_F(ShowroomTest, WatchAdClosesTheShopAndOpensThePickOnePanelOnly) {
    // Cash and a car are stored beforehand, so a lost or altered value would show in the
    // comparison.
    Prefs::SetInt("Cash", 250);
    Prefs::SetString("CarValue", "010");
    OpenShop();
    const nlohmann::json before = Prefs::Dump();
    ASSERT_TRUE(Press("WatchAd"));
    EXPECT_FALSE(Shown("Shop"));
    EXPECT_TRUE(Shown("ChoseOne"));
    // Runs a frame before comparing, so that a change made after the press itself would be seen
    // too.
    engine.Frame(1.0 / 60.0);
    EXPECT_EQ(Prefs::Dump(), before);
}
