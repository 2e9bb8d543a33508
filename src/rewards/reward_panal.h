#pragma once
// The dashboard reward: offers the player a new cockpit dashboard for a
// rewarded video. The offer is the entry of DashBoard at the player's current
// dashboard number; its object's name is the number of the design it grants.
// A grant stores that number under "DashBoard" and reloads the gameplay
// scene, so the next level shows it; discarding reloads without a reward.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/ui/button.h"

#include <optional>
#include <string_view>
#include <vector>

namespace wt {

class RewardPanal : public Component {
public:
    static inline Ref<RewardPanal> instance;  // the first panel that started

    std::vector<Ref<GameObject>> DashBoard;    // offers, by the player's dashboard number
    std::vector<Ref<GameObject>> AnimButtons;  // revealed a second apart when the panel starts
    Ref<GameObject> RewardDashBoard;           // the offer shown; empty when the list has none
    Ref<Button> claim;
    bool Dashboard = false;  // declared for scenes; not read

    // The claim button: disables itself and asks for a rewarded video.
    void OnClaimButtun();
    // Grants the offer shown (normally reached through the claim's video).
    void OnRewardRecieved();
    // The discard button: hides the panel and loads "GamePlay" again.
    void OnDiscardClick();

    // An offer's name as a dashboard number: a decimal whole number in the
    // 16-bit signed range, nothing else around it.
    static std::optional<int> DashboardNumber(std::string_view name);

    static void Describe(TypeInfo<RewardPanal>& t);

protected:
    void Start() override;

private:
    Routine RewardPanelAnims();
};

}  // namespace wt
