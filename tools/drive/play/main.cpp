// foothill-play: a scripted player plays a new game headless and reports the town's growth, a line a game minute.
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/scripted_player.h"

namespace {

constexpr char kProgram[] = "foothill-play";
constexpr long kFramesAMinute = 30 * 60;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Lets a scripted player play a new game and prints level, gold, heroes and expedition stage.",
                 kProgram);
    foothill::DriveOptions options;
    int minutes = 30;
    bool taps = false;
    std::string shot;
    app.add_option("--data-dir", options.data_folder, "where saves and preferences are kept")->required();
    app.add_option("--seed", options.seed, "the seed of both random sources")->capture_default_str();
    app.add_option("--minutes", minutes, "how many game minutes to play")->capture_default_str();
    app.add_flag("--taps", taps, "also prints each tap, after the frame it came in");
    app.add_option("--shot", shot, "a PNG of the last frame");
    CLI11_PARSE(app, argc, argv);

    try {
        foothill::Driver driver(options);
        foothill::ScriptedPlayer player(driver, taps ? &std::cout : nullptr);
        std::cout << "minute level gold heroes stage\n";
        for (int minute = 1; minute <= minutes && !driver.HasQuit(); ++minute) {
            player.PlayUntil(minute * kFramesAMinute);
            const foothill::TownFigures figures = player.Figures();
            std::cout << fmt::format("{:6} {:5} {:6} {:6} {:5}\n", minute, figures.level, figures.gold, figures.heroes,
                                     foothill::GameData::Instance().FubenID)
                      << std::flush;
        }
        if (!shot.empty()) driver.Shot(shot);
        return driver.ExitStatus();
    } catch (const std::exception& failure) {
        std::cerr << kProgram << ": " << failure.what() << '\n';
        return 1;
    }
}
