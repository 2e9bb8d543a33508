/*
 * Plays a reward reveal as a chain of timed steps: packs move and grow, they burst, a random gift
 * is cloned and shown, then the buttons appear. PlayAnimation starts it; a finished scale tween
 * leads to DestroyObj, and each later step is scheduled by name with Invoke. One flag, set at the
 * start and cleared by the first pack to finish, keeps the chain from running once per pack.
 */
#include "rewards/chose_one_reward.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/object_ops.h"
#include "platform/core/reflection.h"
#include "platform/tween/tween.h"

#include <algorithm>

namespace wt {

namespace {
constexpr size_t kAnimatedPacks = 3;
}

// One engine shared by all instances, made on first use; SeedRandom reseeds that same engine, so
// the picks after it repeat for a given seed.
std::mt19937& ChoseOneReward::Random() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

void ChoseOneReward::SeedRandom(uint32_t seed) { Random().seed(seed); }

void ChoseOneReward::PlayAnimation() {
    burstPending_ = true;
    for (size_t k = 0; k < std::min(packs.size(), kAnimatedPacks); ++k) {
        GameObject* pack = packs[k].Get();
        if (!pack) continue;
        Tween::MoveTo(*pack, {{"x", 0}, {"y", 0}, {"time", 2.0f}, {"easetype", EaseType::Linear}});
        Tween::ScaleTo(*pack, {{"x", 2},
                               {"y", 2},
                               {"time", 2.0f},
                               {"easetype", EaseType::Linear},
                               {"oncomplete", "DestroyObj"},
                               {"oncompletetarget", gameObject()}});
    }
}

void ChoseOneReward::DestroyObj() {
    // The three packs arrive together; the first one bursts them all.
    if (!burstPending_) return;
    burstPending_ = false;
    SetActiveIfSet(ExplosionEffect, true);
    Invoke("ShowReward", 1.8f);
    for (size_t k = 0; k < std::min(packs.size(), kAnimatedPacks); ++k)
        if (GameObject* pack = packs[k].Get()) Destroy(pack, 2.f);
}

void ChoseOneReward::ShowReward() {
    SetActiveIfSet(RaysEffect, true);
    SetActiveIfSet(Header, false);
    SetActiveIfSet(Rare, true);
    SetActiveIfSet(Money, true);
    if (RewardedGifts.empty()) {
        Log::Warning("ChoseOneReward on {}: no gifts to reveal (RewardedGifts is empty)", gameObject()->Path());
    } else {
        // Both ends are included, so four gifts give 0 to 3. The empty check has to come first:
        // size() - 1 on an empty list would wrap to a huge index.
        std::uniform_int_distribution<size_t> pick(0, RewardedGifts.size() - 1);
        const size_t r = pick(Random());
        // Templates may wait hidden in the scene; the clone is shown.
        if (GameObject* gift = RewardedGifts[r].Get()) {
            if (GameObject* clone = Instantiate(*gift, my_spawned.Get())) clone->SetActive(true);
        } else
            Log::Error("ChoseOneReward on {}: gift {} of RewardedGifts is gone", gameObject()->Path(), r);
    }
    // Outside the branches above, so the buttons come even when no gift could be shown.
    Invoke("EnableButton", 1.8f);
}

void ChoseOneReward::EnableButton() {
    SetActiveIfSet(ClaimButton, true);
    SetActiveIfSet(Discard, true);
}

// The tween completion and Invoke refer to these methods by string, so a rename has to change
// those strings as well.
void ChoseOneReward::Describe(TypeInfo<ChoseOneReward>& t) {
    t.Field("ExplosionEffect", &ChoseOneReward::ExplosionEffect)
        .Field("RaysEffect", &ChoseOneReward::RaysEffect)
        .Field("packs", &ChoseOneReward::packs)
        .Field("RewardedGifts", &ChoseOneReward::RewardedGifts)
        .Field("my_spawned", &ChoseOneReward::my_spawned)
        .Field("ClaimButton", &ChoseOneReward::ClaimButton)
        .Field("Discard", &ChoseOneReward::Discard)
        .Field("Rare", &ChoseOneReward::Rare)
        .Field("Money", &ChoseOneReward::Money)
        .Field("Header", &ChoseOneReward::Header)
        .Method("PlayAnimation", &ChoseOneReward::PlayAnimation)
        .Method("DestroyObj", &ChoseOneReward::DestroyObj)
        .Method("ShowReward", &ChoseOneReward::ShowReward)
        .Method("EnableButton", &ChoseOneReward::EnableButton);
}

}  // namespace wt
