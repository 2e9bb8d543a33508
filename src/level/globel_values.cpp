#include "level/globel_values.h"

namespace wt {

// Defined here, once: every launch starts with no category and both flags cleared.
std::string GlobelValues::ItemType;
bool GlobelValues::CashAd = false;
bool GlobelValues::Dashboard = false;

}  // namespace wt
