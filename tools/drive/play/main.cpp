// foothill-play: a scripted player plays a new game headless and reports the town's growth, a line a game minute.
#include <algorithm>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/tables/town_records.h"
#include "drive/driver.h"
#include "drive/scripted_player.h"

namespace {

constexpr char kProgram[] = "foothill-play";
// At 30 frames a second, 1800 frames make a game minute. The long type keeps the products with
// minute counts in long.
constexpr long kFramesAMinute = 30L * 60;

// All the experience that the town has earned: that of the levels behind it and of the one it is in.
int TownExperience() {
    const foothill::FarmData& farm = foothill::FarmData::Instance();
    int total = farm.Exp;
    // The current level is left out because farm.Exp already holds its part. At level 3 the rows
    // of levels 1 and 2 are added; at level 1 the loop adds nothing.
    for (int level = 1; level < farm.Level; ++level) {
        // A level without a row adds nothing, and the sum goes on.
        if (const auto row = foothill::DataManager::Instance().GetLevelConfig(level)) total += row->exp;
    }
    return total;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Lets a scripted player play a new game and prints level, gold, heroes, the expedition stage reached and the "
        "highest won.",
        kProgram);
    foothill::DriveOptions options;
    int minutes = 30;
    int every = 1;
    int spend_badly = 0;
    bool taps = false;
    std::string shot;
    app.add_option("--data-dir", options.data_folder, "where saves and preferences are kept")->required();
    app.add_option("--seed", options.seed, "the seed of both random sources")->capture_default_str();
    app.add_option("--minutes", minutes, "how many game minutes to play")->capture_default_str();
    app.add_option("--every", every, "prints a line every that many game minutes")->capture_default_str();
    app.add_option("--bad-spender", spend_badly, "spends every coin on ornaments for that many game minutes first");
    app.add_flag("--taps", taps, "also prints each tap, after the frame it came in");
    app.add_option("--shot", shot, "a PNG of the last frame");
    // On a parse error or a request for help this macro returns from main, so no driver is
    // created.
    CLI11_PARSE(app, argc, argv);

    try {
        foothill::Driver driver(options);
        // The last argument is a frame number: 10 minutes become frame 18000, and the default 0
        // means the player never spends badly.
        foothill::ScriptedPlayer player(driver, taps ? &std::cout : nullptr, {spend_badly * kFramesAMinute});
        std::cout << "minute level    exp   gold heroes stage  won quest\n";
        for (int minute = 1; minute <= minutes && !driver.HasQuit(); ++minute) {
            // The target is counted from the start of the game, 5400 for minute 3, so a step that
            // overruns one minute does not shift the later ones.
            player.PlayUntil(minute * kFramesAMinute);
            // The lower bound of 1 prevents a division by zero. The last minute is printed even
            // off the beat: 30 minutes with a step of 7 give lines at 7, 14, 21, 28 and 30.
            if (minute % std::max(every, 1) != 0 && minute != minutes) continue;
            // These figures are read from the labels on the screen, so gold shown as 1.2K comes
            // back as 1200, while experience and stage come from the game's data.
            const foothill::TownFigures figures = player.Figures();
            std::cout << fmt::format("{:6} {:5} {:6} {:6} {:6} {:5} {:4} {}\n", minute, figures.level, TownExperience(),
                                     figures.gold, figures.heroes, foothill::GameData::Instance().FubenID,
                                     player.Expeditions().best_won, player.Quest())
                      << std::flush;
        }
        if (!shot.empty()) driver.Shot(shot);
        return driver.ExitStatus();
    } catch (const std::exception& failure) {
        std::cerr << kProgram << ": " << failure.what() << '\n';
        return 1;
    }
}
