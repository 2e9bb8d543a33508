#pragma once
// The menu's process-wide values. The menu sets them and the level
// controller reads and spends them, so they live here beside the level's
// other state that outlives a scene; the menu carries them under its own
// name (MenuUserInterface::Level is this Level).

namespace wt {

struct MenuState {
    static inline int Level = 2;  // the level button chosen: tutorial hint at 1, other objects above 15
    static inline int CarSelected = 1;
    static inline bool isrewardCoins = false;
    static inline int Currentlives = 0;   // lives for continuing a failed level, this process only
    static inline int ReusableLives = 0;  // the stored "lives" as the menu last read them
};

}  // namespace wt
