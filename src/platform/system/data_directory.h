#pragma once
// The per-user folder the game keeps its files in (profile, device id,
// analytics): $XDG_DATA_HOME/worktruck, else ~/.local/share/worktruck.
// The folder is not created here; whoever writes into it does that.
#include <filesystem>

namespace wt {

std::filesystem::path DataDirectory();

}  // namespace wt
