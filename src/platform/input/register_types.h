#pragma once

namespace wt {

// Input has no components yet; the app calls this with the other modules'
// registrations so that one can be added without touching start-up.
void RegisterInputTypes();

}  // namespace wt
