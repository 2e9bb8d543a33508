#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <iostream>

namespace wt {

ParseResult ParseOptions(const std::vector<std::string>& args) {
    Options o;
    CLI::App cli{"Worktruck: drive work vehicles through 36 mission levels.", "worktruck"};
    cli.set_version_flag("--version", std::string("worktruck ") + WT_VERSION);
    cli.add_flag("--headless", o.headless, "Run without a window at a fixed 1/60 s frame time, as fast as it can");
    cli.add_option("--scene", o.scene, "Start at this scene (a name or an index of the scene list) instead of the boot scene");
    cli.add_option("--frames", o.frames, "Stop after this many frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", o.seconds, "Stop after this many seconds of real (unscaled) time")
        ->check(CLI::PositiveNumber);
    cli.add_option("--profile", o.profile,
                   "The player's profile file (default: profile.sqlite in $XDG_DATA_HOME/worktruck, else in "
                   "~/.local/share/worktruck)");
    cli.add_option("--script", o.script, "Drive the game from a script file of commands")->check(CLI::ExistingFile);
    cli.add_option("--content", o.content,
                   "Folder of the game's data: scenes, prefabs, pictures (default: $WORKTRUCK_CONTENT, else "
                   "share/worktruck/content of the installed game, else content/ of the source tree)")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--screenshot", o.screenshot,
                   "Render off screen (also with --headless, and with no display) and write the last frame as a PNG file");
    cli.add_option("--ads-config", o.adsConfig,
                   "How the local ad networks, consent and review behave (default: config/ads.json of the content)")
        ->check(CLI::ExistingFile);
    cli.add_option("--ads-seed", o.adsSeed, "Seed of the local ad networks' draws (overrides the configuration's)");
    std::string level = "info";
    cli.add_option("--log-level", level, "Lowest level printed: debug, info, warning or error")
        ->check(CLI::IsMember({"debug", "info", "warning", "error"}));

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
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
    ParseLogLevel(level, o.logLevel);
    return {o, 0};
}

}  // namespace wt
