// The HUD's map of the town: the roads, the vehicle, its goal and the way there.
#include "platform/vehicle/driving_fixture.h"

#include "missions/arrow_direction_script.h"
#include "missions/minimap.h"
#include "platform/core/content.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "world/road_network.h"

#include <algorithm>
#include <filesystem>

namespace wt {
namespace {

class MinimapTest : public test::DrivingTest {
protected:
    MinimapTest() {
        Content::SetRoot(std::filesystem::path(WT_SOURCE_DIR) / "content");
        roads = RoadNetwork::Load(Content::Root() / "world/roads.json");
        GameObject* map = CreateGameObject("Minimap");
        map->AddComponent<RectTransform>();
        minimap = map->AddComponent<Minimap>();
        Ground(1000);
        car = Car(At("depot-gate"));
        GameObject* arrow = CreateGameObject("Arrow");
        goal = CreateGameObject("Goal");
        arrow->AddComponent<ArrowDirectionScript>()->target = goal->transform();
    }
    ~MinimapTest() override { Content::SetRoot({}); }

    Vector3 At(const char* node) const {
        const Vector3 p = roads.nodes()[*roads.NodeIndex(node)].position;
        return {p.x, 0.2f, p.z};
    }
    // The road segments between two nodes, by id, in the network's order.
    std::vector<std::string> Ids(const std::vector<size_t>& segments) const {
        std::vector<std::string> ids;
        for (size_t s : segments) ids.push_back(roads.segments()[s].id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    Color ColourOf(const std::string& segment) const {
        const Transform& t = *minimap->transform();
        for (size_t i = 0; i < t.childCount(); ++i)
            if (t.GetChild(i)->gameObject()->name == segment)
                return t.GetChild(i)->gameObject()->GetComponent<Image>()->color;
        ADD_FAILURE() << "no picture for " << segment;
        return {};
    }

    RoadNetwork roads = RoadNetwork::Parse(R"({"nodes": [], "segments": []})", "none");
    Minimap* minimap = nullptr;
    VehicleController* car = nullptr;
    GameObject* goal = nullptr;
};

// From the depot road to the freight yard the way runs down the avenue: those roads are drawn in the
// route's colour and the rest in the road colour; the dots stand where the vehicle and the goal are.
TEST_F(MinimapTest, TheWayToTheGoalRunsAlongTheRoadsAndIsDrawnBrighter) {
    goal->transform()->SetPosition(At("freight-gate"));
    Frames(2);
    const std::vector<std::string> expected{"avenue-2", "avenue-3", "avenue-4",   "avenue-5",
                                            "avenue-6", "avenue-7", "depot-road", "freight-road"};
    EXPECT_EQ(Ids(minimap->route()), expected);
    EXPECT_EQ(ColourOf("avenue-5"), minimap->routeColor);
    EXPECT_EQ(ColourOf("ring-south"), minimap->roadColor);
    const RectTransform* dot = FindByPath("Minimap/Vehicle")->GetComponent<RectTransform>();
    EXPECT_NEAR(glm::length(dot->anchoredPosition - minimap->OnMap(car->transform()->position())), 0, 0.5f);
    EXPECT_NEAR(glm::length(FindByPath("Minimap/Goal")->GetComponent<RectTransform>()->anchoredPosition -
                            minimap->OnMap(At("freight-gate"))),
                0, 0.5f);

    // A new goal, the hospital: the way goes up the hospital road instead.
    goal->transform()->SetPosition(At("hospital-gate"));
    Frames(1);
    const std::vector<std::string> now = Ids(minimap->route());
    EXPECT_NE(std::find(now.begin(), now.end(), "hospital-road"), now.end());
    EXPECT_EQ(ColourOf("freight-road"), minimap->roadColor);
}

// Every road is on the map, inside the panel the scene gives it (300 px), and none takes a tap.
TEST_F(MinimapTest, EveryRoadIsDrawnInsideThePanelAndNoneTakesTheTouch) {
    Frames(1);
    size_t drawn = 0;
    const Transform& t = *minimap->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
        const GameObject* part = t.GetChild(i)->gameObject();
        const auto* image = part->GetComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_FALSE(image->raycastTarget) << part->name;
        const Vector2 at = part->GetComponent<RectTransform>()->anchoredPosition;
        EXPECT_LE(std::max(std::fabs(at.x), std::fabs(at.y)), 150.f) << part->name;
        drawn += roads.SegmentIndex(part->name) ? 1 : 0;
    }
    EXPECT_EQ(drawn, roads.segments().size());
}

}  // namespace
}  // namespace wt
