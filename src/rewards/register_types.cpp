/*
 * Registers the tween types and then five reward components, each under a string equal to its
 * class name; if a class is renamed, its string must stay, because scene files refer to it.
 */
#include "rewards/register_types.h"

#include "platform/core/reflection.h"
#include "platform/tween/register_types.h"
#include "rewards/cash_anim.h"
#include "rewards/chose_one_reward.h"
#include "rewards/on_continue_click.h"
#include "rewards/reward_panal.h"
#include "rewards/slider_anim.h"

namespace wt {

void RegisterRewardsTypes() {
    RegisterTweenTypes();
    RegisterType<CashAnim>("CashAnim");
    RegisterType<OnContinueClick>("OnContinueClick");
    RegisterType<SliderAnim>("SliderAnim");
    RegisterType<RewardPanal>("RewardPanal");
    RegisterType<ChoseOneReward>("ChoseOneReward");
}

}  // namespace wt
