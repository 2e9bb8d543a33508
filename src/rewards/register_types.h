#pragma once

namespace wt {

// Registers the reward components under the names scene files use.
void RegisterRewardsTypes();

}  // namespace wt
