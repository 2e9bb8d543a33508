#pragma once
// The pick-one reveal: three reward packs glide to the middle of the screen
// growing to twice their size, burst, and a gift picked at random from a
// list is revealed with its effects; the claim and discard controls follow.
// It grants nothing itself: what those controls do is bound in the scene.
//
// Timeline from PlayAnimation: 2.0 s packs arrive, burst; 3.8 s the gift;
// 4.0 s packs gone; 5.6 s the controls. Each pack's tween names the burst as
// its completion, but one animation bursts and reveals once, with one gift.
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/transform.h"

#include <cstdint>
#include <random>
#include <vector>

namespace wt {

class ChoseOneReward : public Component {
public:
    Ref<GameObject> ExplosionEffect;
    Ref<GameObject> RaysEffect;
    std::vector<Ref<GameObject>> packs;          // the first three are animated
    std::vector<Ref<GameObject>> RewardedGifts;  // templates; one is cloned
    Ref<Transform> my_spawned;                   // parent of the clone
    Ref<GameObject> ClaimButton;
    Ref<GameObject> Discard;
    Ref<GameObject> Rare;
    Ref<GameObject> Money;
    Ref<GameObject> Header;

    // Started by a control or an animation of the scene.
    void PlayAnimation();

    // Draws of the gift pick; tests seed them to know the gift.
    static void SeedRandom(uint32_t seed);

    static void Describe(TypeInfo<ChoseOneReward>& t);

private:
    static std::mt19937& Random();

    // The completion of the packs' scale tweens.
    void DestroyObj();
    // Called by name 1.8 s after the burst.
    void ShowReward();
    // Called by name 1.8 s after the gift.
    void EnableButton();

    bool burstPending_ = false;  // set by PlayAnimation, taken by the first pack to arrive
};

}  // namespace wt
