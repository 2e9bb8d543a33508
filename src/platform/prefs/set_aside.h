#pragma once
// Moves a profile file that cannot be used out of the way, next to where it
// was, so that nothing the player had is lost and a fresh file can take its
// place: "<name>.damaged-<yyyymmdd-hhmmss>", with "-2", "-3"... when taken.
#include <filesystem>
#include <system_error>

namespace wt {

// SQLite's companion files (-wal, -shm, -journal) move first and keep their
// suffix, so the moved database stays whole and a fresh file never picks up a
// stale journal. Returns the new path, or an empty path with ec set (then
// nothing has moved).
std::filesystem::path SetAside(const std::filesystem::path& file, std::error_code& ec);

}  // namespace wt
