#pragma once
// Starting a helper program we do not wait for (the URL opener). The program
// gets its arguments as separate argv elements, never through a shell, and a
// reaper thread collects its exit status so no zombie is left behind.
#include <chrono>
#include <string>
#include <vector>

namespace wt {

// Searches PATH for argv[0] when it has no '/'. On failure returns false and
// sets `error` to a readable reason.
bool SpawnDetached(const std::vector<std::string>& argv, std::string& error);

// Blocks until every process started by SpawnDetached has exited, or the limit
// passes. True when none is left. Tests use it to read what a helper wrote.
bool WaitForDetachedProcesses(std::chrono::milliseconds limit);

}  // namespace wt
