#include "rewards/register_types.h"

#include "platform/core/reflection.h"
#include "platform/tween/register_types.h"
#include "rewards/cash_anim.h"
#include "rewards/on_continue_click.h"

namespace wt {

void RegisterRewardsTypes() {
    RegisterTweenTypes();
    RegisterType<CashAnim>("CashAnim");
    RegisterType<OnContinueClick>("OnContinueClick");
}

}  // namespace wt
