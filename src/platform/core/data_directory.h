#pragma once
// The per-user folder the game keeps the player's files in (profile, device
// id, analytics): $XDG_DATA_HOME/worktruck, else ~/.local/share/worktruck with
// the home folder from $HOME or, when that is unusable, the user database.
// Unset, empty and relative values are ignored (the XDG rules say so of
// theirs; a relative home would move with the working folder). The folder is
// not created here; whoever writes into it does that. It lives in core because
// the profile store and the system facility both need it and may reach
// nothing but core.
#include <filesystem>
#include <string>

namespace wt {

// Empty when no folder can be used; then `problem`, when given, says why.
std::filesystem::path DataDirectory(std::string* problem = nullptr);

// The same rule over given values (null: unset): the two variables and the
// user database's home folder.
std::filesystem::path DataDirectoryFrom(const char* xdgDataHome, const char* home, const char* userHome,
                                        std::string* problem = nullptr);

}  // namespace wt
