/*
 * Checks that the panel follows the network state frame by frame: shown while nothing is
 * reachable, hidden over a local or carrier network. One scene and one set of objects serve all
 * the rows.
 */
#include "frontend_test.h"

#include "frontend/check_internat.h"

using namespace wt;
using namespace wt::test;

namespace {

class CheckInternatTest : public FrontendTest {};

TEST_F(CheckInternatTest, FollowsTheNetworkEveryFrame) {
    struct Case {
        NetworkReachability network;
        bool panelShown;
    };
    // Unreachable comes twice, so the panel has to come back after being hidden.
    const Case cases[] = {
        {NetworkReachability::NotReachable, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false},
        {NetworkReachability::NotReachable, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, false},
    };
    LoadNow("GamePlay");
    auto* level = CreateGameObject("Level")->AddComponent<GameDesign>();
    level->InternetPanel = CreateGameObject("NoInternet");
    CreateGameObject("Net")->AddComponent<CheckInternat>();
    for (const Case& c : cases) {
        SCOPED_TRACE(NetworkReachabilityName(c.network));
        // The override outlasts the loop; the base fixture clears it when the test ends.
        SetReachabilityOverride(c.network);
        Frames();
        EXPECT_EQ(level->InternetPanel->activeSelf(), c.panelShown);
    }
}

}  // namespace
