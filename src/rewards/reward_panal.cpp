/*
 * Start picks the offer at the stored dashboard number and starts the staggered button reveal. A
 * claim asks AdsManager for a video, and an earned answer leads to OnRewardRecieved, which turns
 * the offer object's name into the number to store and has the level load its scene.
 * RewardDashBoard carries the choice between these steps: while it is empty, the reveal passes
 * over the claim button and a grant is refused.
 */
#include "rewards/reward_panal.h"

#include "level/game_design.h"
#include "level/globel_values.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/core/scene_manager.h"
#include "platform/prefs/prefs.h"
#include "services/ads_manager.h"

#include <charconv>
#include <cstdint>

namespace wt {

std::optional<int> RewardPanal::DashboardNumber(std::string_view name) {
    int16_t n = 0;
    const char* first = name.data();
    const char* last = name.data() + name.size();
    // The empty test has to come first, because an empty name has no first character to read.
    if (first == last || *first == '+') return std::nullopt;
    const auto [end, error] = std::from_chars(first, last, n, 10);
    // Both tests are needed: "40000" does not fit int16_t and sets the error, while "12a" parses
    // as 12 and is caught by the end pointer stopping short.
    if (error != std::errc() || end != last) return std::nullopt;
    return n;
}

void RewardPanal::Start() {
    if (!instance) instance = this;
    const int d = Prefs::GetInt("DashBoard", 0);
    // A negative number, one past the list and an unset entry all count as no offer. With four
    // entries, 3 is the last number that can find one.
    if (d >= 0 && static_cast<size_t>(d) < DashBoard.size() && DashBoard[static_cast<size_t>(d)]) {
        RewardDashBoard = DashBoard[static_cast<size_t>(d)];
        RewardDashBoard->SetActive(true);
    } else {
        // Nothing to offer for this number: no offer and nothing to claim.
        RewardDashBoard.Reset();
        if (Button* button = claim.Get()) button->gameObject()->SetActive(false);
        Log::Warning("RewardPanal on {}: no offer for dashboard {} (DashBoard has {} entries)", gameObject()->Path(), d,
                     DashBoard.size());
    }
    StartRoutine(RewardPanelAnims());
    GlobelValues::Dashboard = false;
}

Routine RewardPanal::RewardPanelAnims() {
    for (size_t i = 0; i < AnimButtons.size(); ++i) {
        // The wait precedes the test below, so when the second entry is skipped the third still
        // appears about 3 s after the start, not 2.
        co_await Wait(1.f);
        // Without an offer the claim stays hidden; the others keep their turn.
        const Button* button = claim.Get();
        if (!RewardDashBoard && button && AnimButtons[i].Get() == button->gameObject()) continue;
        SetActiveIfSet(AnimButtons[i], true);
    }
}

void RewardPanal::OnClaimButtun() {
    GlobelValues::Dashboard = true;
    if (Button* button = claim.Get()) button->interactable = false;
    if (!AdsManager::RewardedVideoAvailable()) {
        if (GameDesign* level = GameDesign::Instance()) SetActiveIfSet(level->WarningText, true);
        return;
    }
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    // The answer may come after the panel is gone (a scene load): then it grants nothing.
    ads->Rewarded([panel = Ref<RewardPanal>(this)](bool earned) {
        if (RewardPanal* p = panel.Get(); earned && p) p->OnRewardRecieved();
    });
}

void RewardPanal::OnRewardRecieved() {
    GameObject* offer = RewardDashBoard.Get();
    if (!offer) {
        Log::Error("RewardPanal on {}: no offer to grant", gameObject()->Path());
        return;
    }
    // The name is data here: an offer named "3" stores 3, which a later Start uses as its index
    // into DashBoard. A name that does not parse leaves the stored number as it was.
    const std::optional<int> n = DashboardNumber(offer->name);
    if (!n) {
        Log::Error(
            "RewardPanal on {}: offer {} is not named by a dashboard number (a whole number from -32768 to 32767)",
            gameObject()->Path(), offer->Path());
        return;
    }
    Log::Info("r value is {}", *n);
    Prefs::SetInt("DashBoard", *n);
    if (GameDesign* level = GameDesign::Instance()) level->LoadScene();
}

void RewardPanal::OnDiscardClick() {
    gameObject()->SetActive(false);
    Scenes::Load("GamePlay");
}

void RewardPanal::Describe(TypeInfo<RewardPanal>& t) {
    t.Field("DashBoard", &RewardPanal::DashBoard)
        .Field("AnimButtons", &RewardPanal::AnimButtons)
        .Field("RewardDashBoard", &RewardPanal::RewardDashBoard)
        .Field("claim", &RewardPanal::claim)
        .Field("Dashboard", &RewardPanal::Dashboard)
        .Method("OnClaimButtun", &RewardPanal::OnClaimButtun)
        .Method("OnRewardRecieved", &RewardPanal::OnRewardRecieved)
        .Method("OnDiscardClick", &RewardPanal::OnDiscardClick);
}

}  // namespace wt
