#pragma once
// The command line of the worktruck executable.
#include "platform/core/log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wt {

struct Options {
    bool headless = false;
    std::optional<std::string> scene;  // a name or an index of the scene list
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> profile;
    std::optional<std::filesystem::path> script;
    // Frames run before the script's first line: the same script started at another phase of the
    // physics step against the frames.
    long leadFrames = 0;
    std::optional<std::filesystem::path> content;
    std::optional<std::filesystem::path> adsConfig;  // default: config/ads.json of the content
    std::optional<uint64_t> adsSeed;
    // Renders off screen and writes the last frame as PNG here.
    std::optional<std::filesystem::path> screenshot;
    LogLevel logLevel = LogLevel::Info;
    bool showFps = false;
};

struct ParseResult {
    std::optional<Options> options;  // empty: exit with exitCode
    int exitCode = 0;
};

// Prints help, version or usage errors itself. Bad input exits with status 2.
ParseResult ParseOptions(const std::vector<std::string>& args);

}  // namespace wt
