/*
 * Declares the command line to CLI11, which fills an Options value as it parses, and turns the
 * outcome into a ParseResult. Help, version and errors are printed here and come back with no
 * options, only an exit code: 0 for the first two, 2 for bad input. The number validators run
 * inside the parse, so an unusable count or duration ends it with a message instead of reaching
 * the game.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string_view>
#include <type_traits>

namespace wt {
namespace {

// The longest run --seconds may ask for (about 31 years): its frames still fit a frame count.
constexpr double kMaxSeconds = 1e9;

// True when `text` is all of a decimal number (locale-free: "1.5", "-3", "2e3", "inf"); `value` is
// then its value, infinite or 0 when it is beyond a double.
bool ReadDecimal(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    auto [stop, ec] = std::from_chars(text.data(), end, value);
    // Anything left after the number, as in 12abc, is refused, and so are a leading space or plus
    // sign, which from_chars does not take.
    if (stop != end || text.empty()) return false;
    // from_chars leaves value untouched when the number is out of range, so strtod supplies it:
    // 1e999 becomes infinity and 1e-999 becomes 0.
    if (ec == std::errc::result_out_of_range) value = std::strtod(text.c_str(), nullptr);
    return ec == std::errc() || ec == std::errc::result_out_of_range;
}

// A whole number of at least `min` (0 or more) that fits T. CLI11 puts the flag's name before the message:
// "--frames: not a number: abc".
template <class T>
CLI::Validator WholeNumber(T min) {
    static_assert(std::is_integral_v<T>);
    // CLI11 takes an empty string from a validator as acceptance and other text as the error to
    // show.
    return CLI::Validator(
        [min](std::string& text) -> std::string {
            double d = 0;
            // Reading it as a decimal first separates two mistakes: abc is not a number, while 1.5
            // is one and fails the digits test below as not whole.
            if (!ReadDecimal(text, d) || std::isnan(d)) return "not a number: " + text;
            const bool negative = text[0] == '-';
            const std::string_view digits = std::string_view(text).substr(negative ? 1 : 0);
            if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
                return "not a whole number: " + text;
            const std::string atLeast = "must be " + std::to_string(min) + " or more: " + text;
            // -5 stops here with the lower bound in its message, while -0 goes on as the digits 0
            // and is measured against min like a plain 0.
            if (negative && d != 0) return atLeast;
            T v{};
            // The digits are read again straight into T, because a double is exact only up to 2^53
            // and could not tell the largest 64-bit values from those that overflow.
            const auto [stop, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
            (void)stop;
            if (ec == std::errc::result_out_of_range) return "too large: " + text;
            return v < min ? atLeast : std::string();
        },
        "");
}

CLI::Validator PositiveSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double d = 0;
            if (!ReadDecimal(text, d) || std::isnan(d)) return "not a number: " + text;
            // A number too small for a double has become 0 by now and is refused here; infinity
            // passes this test and meets the upper limit below.
            if (!(d > 0)) return "must be more than 0: " + text;
            if (d > kMaxSeconds) return "too large: " + text + " (at most 1e9)";
            return {};
        },
        "");
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Worktruck: drive work vehicles through 36 mission levels.", "worktruck"};
    cli.set_version_flag("--version", std::string("worktruck ") + WT_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed 1/60 s frame time, as fast as it can");
    cli.add_option("--scene", o.scene,
                   "Start at this scene (a name or an index of the scene list) instead of the boot scene");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(WholeNumber<long>(1));
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of real (unscaled) time")
        ->check(PositiveSeconds());
    cli.add_option("--profile", o.profile,
                   "The player's profile file (default: profile.sqlite in $XDG_DATA_HOME/worktruck, else in "
                   "~/.local/share/worktruck)");
    // The option is kept in a variable because --lead-frames names it as a requirement: given
    // without --script, it is a parse error.
    CLI::Option* script =
        cli.add_option("--script", o.script, "Drive the game from a script file of commands")->check(CLI::ExistingFile);
    cli.add_option("--lead-frames", o.leadFrames,
                   "Run this many frames before the script's first line, as a later start would")
        ->check(WholeNumber<long>(0))
        ->needs(script);
    cli.add_option("--content", o.content,
                   "Folder of the game's data: scenes, prefabs, pictures (default: $WORKTRUCK_CONTENT, else "
                   "share/worktruck/content of the installed game, else content/ of the source tree)")
        ->check(CLI::ExistingDirectory);
    cli.add_option(
        "--screenshot", o.screenshot,
        "Render off screen (also with --headless, and with no display) and write the last frame as a PNG file");
    cli.add_option("--ads-config", o.adsConfig,
                   "How the local ad networks, consent and review behave (default: config/ads.json of the content)")
        ->check(CLI::ExistingFile);
    cli.add_option("--ads-seed", o.adsSeed, "Seed of the local ad networks' draws (overrides the configuration's)")
        ->check(WholeNumber<uint64_t>(0));
    cli.add_flag("--show-fps", o.showFps,
                 "Show the frame rate at the top left of the level's screen (also kept on by a non-zero "
                 "\"ShowFps\" in the profile)");
    std::string level = "info";
    cli.add_option("--log-level", level, "Lowest level printed: debug, info, warning or error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));

    // CLI11's vector overload takes its arguments from the back, so they are handed over in
    // reverse order.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        // The help and version exceptions derive from ParseError, so their handlers have to stay
        // ahead of the general one; otherwise --help would print as an error and exit with 2.
        cli.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        std::cout << cli.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "worktruck: " << e.what() << "\n\n" << cli.help();
        return {std::nullopt, 2};
    }
    // The IsMember check has already limited level to four names, so no outcome is looked at here.
    ParseLogLevel(level, o.logLevel);
    return {o, 0};
}

}  // namespace wt
