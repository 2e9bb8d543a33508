// The five stores share one flow; each case runs for every store, with the
// member's own keys, texts and differences taken from its table row.
#include "store_fixture.h"

#include "level/globel_values.h"
#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"
#include "platform/ui/text.h"

#include <cmath>

using namespace wt;
using namespace wt::test;

namespace {

// Compares alpha as well as the three colour channels. The tolerance of 0.001 absorbs float
// rounding but is smaller than one 8-bit step (1/255, about 0.0039), so neighbouring byte colours
// still count as different.
bool Near(const Color& a, const Color& b) {
    return std::fabs(a.r - b.r) < 1e-3f && std::fabs(a.g - b.g) < 1e-3f && std::fabs(a.b - b.b) < 1e-3f &&
           std::fabs(a.a - b.a) < 1e-3f;
}

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kTint{128.f / 255.f, 128.f / 255.f, 128.f / 255.f, 1};

// Combines the shared scene fixture with one table row per run. Shown() asks for
// activeInHierarchy, so a child of a hidden panel counts as not shown even when its own flag is
// on.
class StoreFamilyTest : public StoreTest, public ::testing::WithParamInterface<StoreCase> {
protected:
    const StoreCase& S() const { return GetParam(); }
    bool Shown(const std::string& child) { return At("Canvas/" + S().panel + "/" + child)->activeInHierarchy(); }
    // The empty string marks a store without a cockpit picture. SpriteOf cannot be asked in that
    // case, because an empty path names no object and At would throw.
    std::string Cockpit() { return S().cockpit.empty() ? "" : SpriteOf(S().cockpit); }
    // Every frame but `equipped` (-1: none) shows the plain colour; that one the equipped colour.
    void ExpectFrames(int equipped) {
        // With -1 no index matches, so all eight frames must be plain. With 2, frame 2 must have
        // the equipped colour and the other seven the plain one, which also catches a highlight
        // left behind on an earlier item.
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(Near(FrameColour(S(), i), i == equipped ? kEquipped : kUnequipped)) << "frame " << i;
    }
};

// Walks the whole cash path at the boundary where cash equals the price: 500 - 500 leaves 0. Items
// count from 0, so item 2 is the third character of the ownership string.
TEST_P(StoreFamilyTest, FreshProfileBuysItemTwoWithCashEqualToItsPrice) {
    Prefs::SetInt("Cash", 500);
    LoadStores();
    Open(S());
    EXPECT_EQ(UnlockedTiles(S()), std::vector<int>{});
    // 0 stands for nothing equipped. An equipped item is stored as its index plus one, which keeps
    // item 0 (stored as 1) distinct from an empty profile.
    EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 0);
    EXPECT_EQ(Field(S(), "coinvalue"), 500);
    EXPECT_EQ(At("Canvas/" + S().panel + "/Coins")->GetComponent<Text>()->text, "500");

    // BuySkin only selects the item: it changes the preview and offers the two buttons. Nothing is
    // paid until onBuyclick, which acts on that selection, so the order of the two calls matters.
    Call(S(), "BuySkin", 2);
    EXPECT_EQ(SpriteOf("Canvas/" + S().panel + "/Preview"), "items/item2.png");
    EXPECT_TRUE(Shown("Buy"));
    EXPECT_TRUE(Shown("Rewarded"));
    Call(S(), "onBuyclick");

    EXPECT_EQ(Prefs::GetString(S().ownershipKey, "absent"), "00100000");
    // The default of -1 keeps a missing key from passing as a balance of 0; "absent" does the same
    // for the ownership string above.
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 0);
    EXPECT_EQ(Field(S(), "coinvalue"), 0);
    EXPECT_EQ(At("Canvas/" + S().panel + "/Coins")->GetComponent<Text>()->text, "0");
    EXPECT_EQ(UnlockedTiles(S()), std::vector<int>{2});
    EXPECT_FALSE(TileChild(S(), 2, 2)->activeSelf());
    EXPECT_TRUE(Near(PictureColour(S(), 2), kWhite));
    // Item 3 was not bought, so its picture must keep the grey tint while its bought neighbour
    // turns white.
    EXPECT_TRUE(Near(PictureColour(S(), 3), kTint));
    EXPECT_FALSE(Shown("Buy"));
    EXPECT_FALSE(Shown("Rewarded"));
    EXPECT_TRUE(log.Contains(S().itemLine + "2"));
    EXPECT_TRUE(log.Contains("00100000"));
    // Comparing the whole list proves that the purchase sent exactly one custom event, and that
    // opening the panel and selecting the item sent none.
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{S().itemEvent + "2"});
    if (S().cashPurchaseEquips) {
        EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 3);
        ExpectFrames(2);
        if (!S().cockpit.empty()) {
            EXPECT_EQ(Cockpit(), "items/item2.png");
        }
    } else {
        // A sticker bought with cash waits for equip.
        EXPECT_FALSE(Prefs::HasKey(S().equippedKey));
        ExpectFrames(-1);
        // No check for an empty cockpit is needed here: the sticker row is the only one that
        // reaches this branch, and it names a picture.
        EXPECT_EQ(Cockpit(), "items/stock.png");
    }
}

// The other side of the price boundary: 499 is one short of 500, so the purchase must leave the
// profile, the tile, the buttons and the event list as they were.
TEST_P(StoreFamilyTest, CashOneBelowThePriceChangesNothing) {
    Prefs::SetInt("Cash", 499);
    LoadStores();
    Open(S());
    Call(S(), "BuySkin", 2);
    Call(S(), "onBuyclick");
    EXPECT_FALSE(Prefs::HasKey(S().ownershipKey));
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 499);
    EXPECT_EQ(Field(S(), "coinvalue"), 499);
    EXPECT_TRUE(Locked(S(), 2));
    EXPECT_TRUE(Shown("Buy"));  // the buttons stay as they are
    EXPECT_TRUE(Shown("Rewarded"));
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{});
}

// Each store keeps a copy of the cash from when it opened; a purchase tests the
// cash stored at that moment, so spending in another store (or being paid) counts.
TEST_P(StoreFamilyTest, APurchaseTestsTheCashStoredAtThatMoment) {
    // Only `now` decides. 900 at opening but 400 now is refused and leaves 400; 100 at opening but
    // 600 now succeeds and leaves 100, where subtracting from the old copy would give -400. A
    // refused purchase still brings the store's copy and the coin text up to date.
    struct Case {
        int atOpen, now;
        bool bought;
        int after;
    };
    for (Case c : {Case{900, 400, false, 400}, Case{100, 600, true, 100}, Case{500, 500, true, 0}}) {
        SCOPED_TRACE(::testing::Message() << "opened with " << c.atOpen << ", " << c.now << " at the purchase");
        // Empties the in-memory profile, so an item bought in the previous row is not already
        // owned in this one. The scene is then loaded afresh, and the opening cash must be set
        // before Open, when the store takes its copy.
        Prefs::Close();
        Prefs::SetInt("Cash", c.atOpen);
        LoadStores();
        Open(S());
        Prefs::SetInt("Cash", c.now);  // spent or paid elsewhere while this store was open
        Call(S(), "BuySkin", 2);
        Call(S(), "onBuyclick");
        EXPECT_EQ(Prefs::GetInt("Cash", -1), c.after);
        EXPECT_EQ(Field(S(), "coinvalue"), c.after);
        EXPECT_EQ(At("Canvas/" + S().panel + "/Coins")->GetComponent<Text>()->text, std::to_string(c.after));
        EXPECT_EQ(Locked(S(), 2), !c.bought);
    }
}

TEST_P(StoreFamilyTest, EquipOnALockedItemIsACashPurchase) {
    Prefs::SetInt("Cash", 700);
    LoadStores();
    Open(S());
    // Pressing equip on a locked item selects and pays in one call, with no BuySkin before it: 700
    // - 500 leaves 200.
    Call(S(), "onEquipclick", 2);
    EXPECT_EQ(Prefs::GetString(S().ownershipKey, "absent"), "00100000");
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 200);
    // EquipTemp holds the plain index 2, while the saved key below holds 3 for the same item.
    EXPECT_EQ(Field(S(), "EquipTemp"), 2);
    if (S().cashPurchaseEquips) {
        EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 3);
        ExpectFrames(2);
    } else {
        EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 0);
        ExpectFrames(-1);
        // The second press equips the sticker, which is owned now.
        Call(S(), "onEquipclick", 2);
        EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 3);
        ExpectFrames(2);
        EXPECT_EQ(Cockpit(), "items/item2.png");
    }
    // Checked for both kinds of store: for the sticker store it also shows that the second press,
    // on an item now owned, charged nothing.
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 200);
}

TEST_P(StoreFamilyTest, EquipOnALockedItemWithoutCashOnlyPreviews) {
    Prefs::SetInt("Cash", 100);
    LoadStores();
    Open(S());
    Call(S(), "onEquipclick", 4);
    EXPECT_EQ(SpriteOf("Canvas/" + S().panel + "/Preview"), "items/item4.png");
    // Comparing the whole profile catches any key written by the failed attempt, not just the
    // ownership and equipped keys.
    EXPECT_EQ(Prefs::Dump(), nlohmann::json({{"Cash", 100}}));
    EXPECT_TRUE(Locked(S(), 4));
    ExpectFrames(-1);
    if (!S().cockpit.empty()) {
        EXPECT_EQ(Cockpit(), "items/stock.png");
    }
}

TEST_P(StoreFamilyTest, EquipOnAnOwnedItemMovesTheHighlightAndKeepsTheCash) {
    Prefs::SetString(S().ownershipKey, "10000001");
    Prefs::SetInt("Cash", 300);
    LoadStores();
    Open(S());
    EXPECT_EQ(UnlockedTiles(S()), (std::vector<int>{0, 7}));
    Call(S(), "onEquipclick", 7);
    // Items 7 and 0 are the ends of the row, so the index-plus-one rule is tested at both: 7 is
    // stored as 8, and 0 as 1.
    EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 8);
    ExpectFrames(7);
    if (!S().cockpit.empty()) {
        EXPECT_EQ(Cockpit(), "items/item7.png");
    }
    Call(S(), "onEquipclick", 0);
    EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 1);
    ExpectFrames(0);
    if (!S().cockpit.empty()) {
        EXPECT_EQ(Cockpit(), "items/item0.png");
    }
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 300);
    EXPECT_EQ(Prefs::GetString(S().ownershipKey), "10000001");
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{});

    // Reopened: the owned tiles stay unlocked, and no frame shows the equipped colour.
    Close(S());
    Open(S());
    EXPECT_EQ(UnlockedTiles(S()), (std::vector<int>{0, 7}));
    ExpectFrames(-1);
    EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 1);
}

// Stored ownership strings the game never writes itself.
struct OwnershipCase {
    std::string stored;
    std::vector<int> owned;  // tiles shown unlocked
    int buy;                 // an item then bought with plenty of cash; -1: none
    bool bought;
};

// Each row starts from its own profile and scene. Buying changes one character in place:
// "10000001" with item 3 becomes "10010001", and "12000000" with item 1 becomes "11000000". For a
// string too short to hold the item, the string, cash, equipped key and event list must all stay
// unchanged.
TEST_P(StoreFamilyTest, OddOwnershipStrings) {
    const OwnershipCase cases[] = {
        {"10000001", {0, 7}, 3, true},
        {"12000000", {0}, 1, true},  // only "1" counts as owned
        {"1", {0}, 3, false},        // item 3 is past the end: nothing is written or taken
        {"", {}, 0, false},
        // Longer than the tile list: only the eight tiles that exist are refreshed.
        {"1111111111", {0, 1, 2, 3, 4, 5, 6, 7}, -1, false},
    };
    for (const OwnershipCase& c : cases) {
        SCOPED_TRACE("stored \"" + c.stored + "\"");
        Prefs::Close();
        Prefs::SetString(S().ownershipKey, c.stored);
        Prefs::SetInt("Cash", 10000);
        LoadStores();
        // The log and the recorded events outlive a scene load, so both are emptied here.
        // Otherwise an event from an earlier row's purchase would fail the empty-list check of a
        // refused row.
        log.Clear();
        analytics->events.clear();
        Open(S());
        EXPECT_EQ(UnlockedTiles(S()), c.owned);
        EXPECT_EQ(Field(S(), "bgvalues"), c.stored);
        EXPECT_FALSE(log.Mentions("has no tile"));

        if (c.buy < 0) continue;
        Call(S(), "BuySkin", c.buy);
        Call(S(), "onBuyclick");
        if (c.bought) {
            std::string expected = c.stored;
            expected[static_cast<size_t>(c.buy)] = '1';
            EXPECT_EQ(Prefs::GetString(S().ownershipKey), expected);
        } else {
            EXPECT_EQ(Prefs::GetString(S().ownershipKey), c.stored);
            EXPECT_EQ(Prefs::GetInt("Cash", 0), 10000);
            EXPECT_EQ(Prefs::GetInt(S().equippedKey, 0), 0);
            EXPECT_EQ(CustomEvents(), std::vector<std::string>{});
        }
    }
}

TEST_P(StoreFamilyTest, TheTabRecordsTheCategoryAndReportsIt) {
    LoadStores();
    Open(S());
    Call(S(), "Selected");
    EXPECT_EQ(GlobelValues::ItemType, S().category);
    EXPECT_EQ(CustomEvents(), std::vector<std::string>{S().tabEvent});
    std::vector<std::string> lines;
    // Keeps just the two expected texts, in the order they were logged, so other log lines do not
    // matter but a missing, repeated or swapped line fails. The order differs by store: the paint
    // store logs its "Selected" line first.
    for (const LogLine& l : log.Lines())
        if (l.text == S().tabLines[0] || l.text == S().tabLines[1]) lines.push_back(l.text);
    EXPECT_EQ(lines, S().tabLines);
}

TEST_P(StoreFamilyTest, BackLoadsTheMenu) {
    LoadStores();
    Open(S());
    Call(S(), "onBackClick");
    // Gives the scene change time to take effect. Finding the menu and no Canvas then shows that
    // the store scene was replaced, not kept beside the menu.
    Frames(2);
    EXPECT_NE(FindByPath("Menu"), nullptr);
    EXPECT_EQ(FindByPath("Canvas"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Stores, StoreFamilyTest, ::testing::ValuesIn(AllStores()), PrintStore);

}  // namespace
