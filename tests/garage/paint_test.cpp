/*
 * Loads fixture levels and checks which texture each body material ends up with as paints are
 * bought, put back or refused. A test prepares the profile through Prefs, starts the level, calls
 * the garage components and reads the materials through the asset cache. Cached materials carry
 * the paint put on them, and the profile and the static instances also outlive a level, so the
 * fixture clears them before each test. Primer is the stored look, stock the default and paint the
 * bought one, so a texture's path tells which step last wrote to a material. The last two tests
 * load vehicle assets instead.
 */
#include <gtest/gtest.h>

#include "garage/change_material.h"
#include "garage/garage_formula.h"
#include "garage/register_types.h"
#include "garage/vehicle_editor.h"
#include "level/game_design.h"
#include "level/register_types.h"
#include "platform/audio/register_types.h"
#include "platform/core/assets.h"
#include "platform/core/content.h"
#include "platform/core/engine.h"
#include "platform/core/field_error.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/register_types.h"
#include "platform/core/scene_manager.h"
#include "platform/physics/register_types.h"
#include "platform/prefs/prefs.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/register_types.h"
#include "platform/ui/register_types.h"
#include "platform/vehicle/register_types.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

using namespace wt;

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(WT_SOURCE_DIR) / "tests/garage/fixtures";

// The content path of a material's main texture, "none" without one.
std::string TextureOf(const std::string& material) {
    // Goes through the asset cache, so it sees a paint applied in this process; after ClearCache
    // it sees the texture stored in the fixture again.
    const Texture* t = Assets::Load<Material>(material)->mainTexture();
    return t ? t->path() : "none";
}

std::string Body(int i) { return "paint_materials/body" + std::to_string(i) + ".json"; }
std::string Stock(int i) { return "paint_textures/stock" + std::to_string(i) + ".png"; }
std::string Paint(int i) { return "paint_textures/paint" + std::to_string(i) + ".png"; }
const std::string kPrimer = "paint_textures/primer.png";

}  // namespace

// Shares one engine and one log capture between the steps of a test. Tests move between levels
// with StartLevel, which keeps cached materials, and between processes with ReopenAsNewProcess,
// which drops them.
class PaintTest : public ::testing::Test {
protected:
    PaintTest() {
        Log::SetStderrEnabled(false);
        RegisterCoreTypes();
        RegisterUiTypes();
        RegisterRenderTypes();
        RegisterAudioTypes();
        RegisterPhysicsTypes();
        RegisterVehicleTypes();
        RegisterLevelTypes();
        RegisterGarageTypes();
        // Read before SetRoot replaces it, so that the destructor can put it back for other tests
        // in this program.
        previousRoot_ = Content::Root();
        Content::SetRoot(kFixtures);
        Assets::ClearCache();  // every test starts from the materials as stored
        Prefs::Close();        // and from an empty profile in memory
        // Statics survive from one test to the next in the same process, so what an earlier level
        // left in them is set back by hand.
        GarageFormula::instance.Reset();
        ChangeMaterial::instance.Reset();
        GameDesign::isnext = GameDesign::isCheckPointCollected = false;
    }
    // Scene objects go first, while the profile, the assets and the content root they were loaded
    // with are still in place. The profile is closed before its folder is deleted.
    ~PaintTest() override {
        engine.DestroyAll();
        Prefs::Close();
        Assets::ClearCache();
        Content::SetRoot(previousRoot_);
        if (!profileDir_.empty()) std::filesystem::remove_all(profileDir_);
    }

    // Loads the gameplay fixture and runs its first frame: the level starts.
    void StartLevel(const char* file = "paint_level.json") {
        // LoadFileNow gives an error text, empty on success. A failed ASSERT leaves this helper,
        // not the test that called it.
        ASSERT_EQ(engine.scenes().LoadFileNow(kFixtures / file, "GamePlay"), "");
        engine.Frame(1.0 / 60.0);
    }
    // Looks the object up anew at each call and gives null when the object or its component is
    // absent. A pointer from before a StartLevel belongs to the old scene, so tests ask again
    // after one.
    static GarageFormula* Formula(const char* object = "Garage") {
        GameObject* go = FindByPath(object);
        return go ? go->GetComponent<GarageFormula>() : nullptr;
    }
    static MeshRenderer* RendererOf(const char* object) { return FindByPath(object)->GetComponent<MeshRenderer>(); }
    static std::array<std::string, 3> Bodies() { return {TextureOf(Body(0)), TextureOf(Body(1)), TextureOf(Body(2))}; }

    // A profile file of the test's own, opened; ReopenAsNewProcess closes it
    // and starts again from what it holds, with the materials as stored.
    void OpenProfileFile() {
        // The process id and the test's name keep profiles of tests running side by side apart.
        profileDir_ =
            std::filesystem::temp_directory_path() / ("wt-paint-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A test that calls this in a loop gets the same folder each time, so the file of the
        // previous round has to go first.
        std::filesystem::remove_all(profileDir_);
        ASSERT_TRUE(Prefs::Open(profileDir_ / "profile.sqlite"));
    }
    // Needs OpenProfileFile first, as it reopens that file. Closing the profile and clearing the
    // cache leaves the file as the one carrier of earlier purchases, which is what a real restart
    // would leave.
    void ReopenAsNewProcess() {
        engine.DestroyAll();
        Prefs::Close();
        Assets::ClearCache();
        ASSERT_TRUE(Prefs::Open(profileDir_ / "profile.sqlite"));
    }

    // Declared before engine and so destroyed after it.
    LogCapture log;
    Engine engine;
    std::filesystem::path previousRoot_;
    std::filesystem::path profileDir_;
};

// Without a "Material" key the level start takes the branch that logs "Material 2" and puts the
// default textures on. It must not write the key, or the next start would count as one after a
// purchase.
TEST_F(PaintTest, AFreshProfileStartsTheLevelOnTheDefaultTextures) {
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{kPrimer, kPrimer, kPrimer}));
    StartLevel();
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Stock(0), Stock(1), Stock(2)}));
    EXPECT_TRUE(log.Contains("Material 2"));
    EXPECT_FALSE(log.Contains("Material 1"));
    EXPECT_FALSE(Prefs::HasKey("Material"));
}

// Cab and Trailer share body 0, so changing that one material shows on both without another frame.
// "Material" becomes 1 as a mark that some paint was applied; it is not the paint's index, which
// is 0 here.
TEST_F(PaintTest, ABoughtPaintShowsAtOnceOnEveryRendererOfItsMaterial) {
    StartLevel();
    Formula()->changeMaterialNow(0);
    EXPECT_EQ(RendererOf("Cab")->material->mainTexture()->path(), Paint(0));
    EXPECT_EQ(RendererOf("Trailer")->material->mainTexture()->path(), Paint(0));
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Paint(0), Stock(1), Stock(2)}));
    EXPECT_EQ(Prefs::GetInt("Material", 0), 1);
}

TEST_F(PaintTest, TwoBoughtPaintsBothStay) {
    StartLevel();
    Formula()->changeMaterialNow(2);
    Formula()->changeMaterialNow(0);
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Paint(0), Stock(1), Paint(2)}));
}

// The profile holds no ownership text here, so paint 1 stays on body 1 because the cached material
// still carries it. With "Material" at 1 the start leaves the defaults alone; otherwise body 1
// would return to stock 1.
TEST_F(PaintTest, AfterTheFirstPaintALevelStartOnlyLogsAndKeepsTheTextures) {
    StartLevel();
    Formula()->changeMaterialNow(1);
    // Drops the first start's "Material 2", which would fail the check that the second start does
    // not log it.
    log.Clear();
    StartLevel();
    EXPECT_TRUE(log.Contains("Material 1"));
    EXPECT_FALSE(log.Contains("Material 2"));
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Stock(0), Paint(1), Stock(2)}));
    EXPECT_EQ(Prefs::GetInt("Material", 0), 1);
}

TEST_F(PaintTest, APaintOutsideTheListsChangesNothingAndRecordsNothing) {
    StartLevel();
    // A formula whose paint list is one short of its materials.
    GarageFormula* shortList = Formula("SpareGarage");
    shortList->Default_Material = Formula()->Default_Material;
    // Leaves textures 0 and 1 beside three materials, so paint 2 has a material but no texture. It
    // shows that an index is tested against both lists.
    shortList->New_Textures.resize(2);
    struct Case {
        GarageFormula* formula;
        int paint;
    };
    // The full lists hold indexes 0 to 2, so -1 and 3 lie just outside at either end, and 1000 far
    // outside.
    for (const Case& c : {Case{Formula(), -1}, Case{Formula(), 3}, Case{Formula(), 1000}, Case{shortList, 2}}) {
        SCOPED_TRACE(c.paint);
        log.Clear();
        c.formula->changeMaterialNow(c.paint);
        EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Stock(0), Stock(1), Stock(2)}));
        EXPECT_FALSE(Prefs::HasKey("Material"));
        EXPECT_TRUE(log.Mentions("GarageFormula on "));
    }
}

TEST_F(PaintTest, DefaultTexturesMissingForAMaterialLeaveOnlyThatMaterial) {
    StartLevel();
    Formula()->Default_Textures.resize(2);
    // Paint 2 makes body 2 differ from stock 2, which the level start had put there. Without it, a
    // material left alone could not be told from one reset to its default.
    Formula()->changeMaterialNow(2);
    Prefs::SetInt("Material", 0);  // as if no paint was ever applied
    log.Clear();
    Formula()->Default(0);
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{Stock(0), Stock(1), Paint(2)}));
    EXPECT_TRUE(log.Mentions("Default_Textures has no entry 2"));
    EXPECT_TRUE(log.Contains("Material 2"));
}

// Bought paints are put back when a level starts in a new process: the
// loaded materials forgot them, the profile did not.
TEST_F(PaintTest, ALevelStartInANewProcessPutsTheBoughtPaintsBack) {
    struct Case {
        const char* owned;  // "Vehiclefiles"
        int equipped;       // "CurrentVehicle"
        std::array<std::string, 3> bodies;
    };
    // Character i of the text is '1' when item i is owned, and the equipped number counts from 1.
    // In the first case characters 0 and 2 are '1', so bodies 0 and 2 get their paints while body
    // 1 keeps primer; equipped 3 means item 2.
    const Case cases[] = {
        // Materials without a bought paint keep their stored texture: once a
        // paint was applied the defaults are no longer put back.
        {"10100000", 3, {Paint(0), kPrimer, Paint(2)}},  {"00000000", 0, {kPrimer, kPrimer, kPrimer}},
        {"1", 1, {Paint(0), kPrimer, kPrimer}},           // a short string: only what it holds
        {"02100000", 3, {kPrimer, kPrimer, Paint(2)}},    // "2" is not owned
        {"11111111", 8, {Paint(0), Paint(1), Paint(2)}},  // items past the lists are skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        OpenProfileFile();
        // Marks that a paint was applied before. At 0 the start would put the stock textures on
        // instead of reading the ownership.
        Prefs::SetInt("Material", 1);
        Prefs::SetString("Vehiclefiles", c.owned);
        Prefs::SetInt("CurrentVehicle", c.equipped);
        ReopenAsNewProcess();
        log.Clear();
        StartLevel();
        EXPECT_EQ(Bodies(), c.bodies);
        EXPECT_TRUE(log.Contains("Material 1"));
        // Owned items past the lists are passed over without a message, unlike a direct
        // changeMaterialNow with such an index, which logs one.
        EXPECT_FALSE(log.Mentions("GarageFormula on "));
        // The next round deletes this profile's folder, so the file is closed first.
        Prefs::Close();
    }
}

TEST_F(PaintTest, APaintBoughtInOneProcessIsOnItsMaterialInTheNext) {
    OpenProfileFile();
    StartLevel();
    // What the paint store does for item 1: ownership, equip, then the paint.
    Prefs::SetString("Vehiclefiles", "01000000");
    // Equipped numbers count from 1, so item 1 is stored as 2.
    Prefs::SetInt("CurrentVehicle", 2);
    Formula()->changeMaterialNow(1);
    ReopenAsNewProcess();
    // The cleared cache gives back the stored primer, so a paint seen after the next start must
    // have come from the profile.
    EXPECT_EQ(TextureOf(Body(1)), kPrimer);
    StartLevel();
    EXPECT_EQ(Bodies(), (std::array<std::string, 3>{kPrimer, Paint(1), kPrimer}));
}

// Two paint items may share a material: the equipped one is what shows.
TEST_F(PaintTest, OnASharedMaterialTheEquippedPaintShows) {
    StartLevel();
    GarageFormula* shared = Formula("SpareGarage");
    // Items 0 and 1 both paint body 0, with different textures, so the one applied last decides
    // what shows.
    shared->Default_Material = {Formula()->Default_Material[0], Formula()->Default_Material[0]};
    shared->New_Textures = {Formula()->New_Textures[0], Formula()->New_Textures[1]};
    Prefs::SetInt("Material", 1);
    Prefs::SetString("Vehiclefiles", "11000000");
    // Both items are owned. Equipped 1 shows paint 0, although going through the items in order
    // would end on paint 1, so the equipped item has to win over that order. Equipped 0 names no
    // item, and the later one, paint 1, shows.
    const std::pair<int, std::string> cases[] = {{1, Paint(0)}, {2, Paint(1)}, {0, Paint(1)}};
    for (const auto& [equipped, shown] : cases) {
        SCOPED_TRACE(equipped);
        Prefs::SetInt("CurrentVehicle", equipped);
        shared->Default(0);
        EXPECT_EQ(TextureOf(Body(0)), shown);
    }
}

TEST_F(PaintTest, TheFirstApplierToWakeServesTheLevelUntilItsSceneGoes) {
    StartLevel();
    ASSERT_NE(Formula(), nullptr);
    EXPECT_EQ(GarageFormula::instance.Get(), Formula());
    // The cast gives the address of the MaterialHooks part of the formula, which is what
    // Registered returns.
    EXPECT_EQ(MaterialHooks::Registered(), static_cast<MaterialHooks*>(Formula()));
    // The spare applier would have put stock 2 on body 0.
    EXPECT_EQ(TextureOf(Body(0)), Stock(0));
    // The level holds two appliers, yet the line appears once: the spare one did not run the level
    // start as well.
    EXPECT_EQ(log.Count("Material 2"), 1u);

    log.Clear();
    // A level without an applier: the instance and the registered hooks must be empty once the old
    // scene is gone, and the start reports "not found" instead of reaching a destroyed object.
    StartLevel("paint_bare_level.json");
    EXPECT_FALSE(GarageFormula::instance);
    EXPECT_EQ(MaterialHooks::Registered(), nullptr);
    EXPECT_TRUE(log.Contains("not found"));
    EXPECT_FALSE(log.Contains("Material 2"));

    StartLevel();
    EXPECT_EQ(GarageFormula::instance.Get(), Formula());
}

TEST_F(PaintTest, ChangeMaterialPutsItsFirstMaterialOnItsOwnRenderer) {
    StartLevel();
    GameObject* window = FindByPath("Window");
    MeshRenderer* renderer = window->GetComponent<MeshRenderer>();
    ASSERT_FALSE(renderer->enabled());
    EXPECT_EQ(ChangeMaterial::instance.Get(), window->GetComponent<ChangeMaterial>());
    // Bound by name with an argument that is not read.
    EXPECT_EQ(window->SendMessage("ChangeVehicleMaterial", 7), 1);
    EXPECT_TRUE(renderer->enabled());
    // Compares the objects, not their paths: the renderer must hold the cached material itself,
    // since a private copy would miss the paint applied next.
    EXPECT_EQ(renderer->material.Get(), Assets::Load<Material>(Body(2)).get());
    // The renderer shares the material: a paint on it shows here too.
    Formula()->changeMaterialNow(2);
    EXPECT_EQ(renderer->material->mainTexture()->path(), Paint(2));
}

TEST_F(PaintTest, ChangeMaterialWithoutARendererOnlyReportsIt) {
    StartLevel();
    GameObject* mirror = FindByPath("Mirror");
    mirror->GetComponent<ChangeMaterial>()->ChangeVehicleMaterial(0);
    EXPECT_TRUE(log.Mentions("ChangeMaterial on Mirror: the object has no MeshRenderer"));
    // The missing renderer is reported and not added.
    EXPECT_EQ(mirror->GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(PaintTest, CheckMaterialWritesItsLine) {
    StartLevel();
    EXPECT_EQ(FindByPath("Badge")->SendMessage("CheckMaterial"), 1);
    EXPECT_EQ(log.Count("Material Change"), 1u);
}

TEST_F(PaintTest, AVehicleAssetReadsItsKindTemplateAndTextures) {
    const auto truck = Assets::Load<VehicleEditor>("paint_vehicles/truck.json");
    EXPECT_EQ(truck->VehicleType, EnemType::Truck);
    ASSERT_TRUE(truck->Vehicle);
    EXPECT_EQ(truck->Vehicle->root()->name, "Truck");
    ASSERT_EQ(truck->VehicleTexture.size(), 2u);
    EXPECT_EQ(truck->VehicleTexture[1]->path(), Paint(1));
    // Asset files may give the kind as a number, so the order of the enum is part of the file
    // format; moving an entry would change what stored files mean.
    EXPECT_EQ(static_cast<int>(EnemType::Police), 0);
    EXPECT_EQ(static_cast<int>(EnemType::Texi), 2);
}

TEST_F(PaintTest, ABrokenVehicleAssetIsNamedWithItsKey) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("wt-paint-vehicles-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    // Points the content at a folder of this test's own; the fixture's destructor puts the former
    // root back.
    Content::SetRoot(root);
    struct Case {
        const char* text;
        const char* error;  // empty: loads
        EnemType type;
    };
    // The kind may be a number or a name: 2 loads as Texi, and 3 is one past the last. The first
    // case also shows that the other keys may be left out. Errors are matched as parts of the
    // message, so text around them may change.
    const Case cases[] = {
        {R"({"VehicleType": 2})", "", EnemType::Texi},
        {R"({"VehicleType": "Police", "Vehicle": null, "VehicleTexture": []})", "", EnemType::Police},
        {R"({"VehicleType": "Bus"})",
         "\"v.json\": \"VehicleType\": unknown value \"Bus\" (expected one of Police, Truck, Texi)",
         {}},
        {R"({"VehicleType": 3})", "\"v.json\": \"VehicleType\": unknown value 3", {}},
        {R"({"Vehicle": "Canvas/Truck"})", "\"v.json\": \"Vehicle\": missing asset \"Canvas/Truck\"", {}},
        {R"({"VehicleTexture": "a.png"})", "\"v.json\": \"VehicleTexture\": expected a list", {}},
        {R"({"Wheels": 4})", "\"v.json\": unknown key \"Wheels\"", {}},
        {R"([1, 2])", "\"v.json\": a vehicle file is an object", {}},
        {R"({"VehicleType": )", "\"v.json\" is not valid JSON", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is loaded.
        std::ofstream(root / "v.json") << c.text;
        // Each case reuses the name v.json, so a cached asset from an earlier case would hide the
        // new text.
        Assets::ClearCache();
        std::string error;
        std::shared_ptr<const VehicleEditor> v;
        try {
            v = Assets::Load<VehicleEditor>("v.json");
        } catch (const FieldError& e) {
            error = e.what();
        }
        if (*c.error == '\0') {
            EXPECT_EQ(error, "");
            ASSERT_TRUE(v);
            EXPECT_EQ(v->VehicleType, c.type);
        } else {
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::filesystem::remove_all(root);
}
