// The paint store puts a bought paint on its vehicle material through the
// paint applier; equipping an owned paint only records it.
#include "store_fixture.h"

#include "garage/vehicle_colour.h"
#include "platform/core/object_ops.h"
#include "platform/prefs/prefs.h"

using namespace wt;
using namespace wt::test;

namespace {

class VehicleColourTest : public StoreTest {
protected:
    const StoreCase& Paint() { return AllStores().back(); }
};

TEST_F(VehicleColourTest, APurchaseEquipsThePaintAndPutsItOnItsMaterial) {
    Prefs::SetInt("Cash", 2000);
    LoadStores();
    Open(Paint());
    EXPECT_EQ(VehicleColour::instance.Get(), &Store(Paint()));
    Call(Paint(), "BuySkin", 5);
    Call(Paint(), "onBuyclick");
    EXPECT_EQ(Prefs::GetString("Vehiclefiles"), "00000100");
    EXPECT_EQ(Prefs::GetInt("CurrentVehicle", 0), 6);
    EXPECT_EQ(Prefs::GetInt("Material", 0), 1);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 0);
    EXPECT_EQ(BodyTexture(5), "paints/paint5.png");
    for (int body : {0, 4, 6}) EXPECT_EQ(BodyTexture(body), "paints/stock.png") << body;

    // A second paint, paid with cash earned since the store opened, goes on its own material
    // and keeps the first on its own.
    Prefs::SetInt("Cash", 100);
    Call(Paint(), "onEquipclick", 0);
    EXPECT_EQ(Prefs::GetString("Vehiclefiles"), "10000100");
    EXPECT_EQ(Prefs::GetInt("Cash", -1), 0);
    EXPECT_EQ(BodyTexture(0), "paints/paint0.png");
    EXPECT_EQ(BodyTexture(5), "paints/paint5.png");
}

TEST_F(VehicleColourTest, EquippingAnOwnedPaintRecordsItAndChangesNoMaterial) {
    Prefs::SetString("Vehiclefiles", "00000001");
    LoadStores();
    Open(Paint());
    Call(Paint(), "onEquipclick", 7);
    EXPECT_EQ(Prefs::GetInt("CurrentVehicle", 0), 8);
    EXPECT_EQ(BodyTexture(7), "paints/stock.png");
    EXPECT_FALSE(Prefs::HasKey("Material"));
}

TEST_F(VehicleColourTest, WithoutTheApplierThePurchaseStandsAndIsLogged) {
    Prefs::SetInt("Cash", 100);
    LoadStores();
    Destroy(At("Garage"));
    Frames(1);
    Open(Paint());
    Call(Paint(), "BuySkin", 0);
    Call(Paint(), "onBuyclick");
    EXPECT_EQ(Prefs::GetString("Vehiclefiles"), "10000000");
    EXPECT_EQ(Prefs::GetInt("CurrentVehicle", 0), 1);
    EXPECT_FALSE(Prefs::HasKey("Material"));
    EXPECT_TRUE(log.Mentions("no GarageFormula in the scene"));
}

}  // namespace
