#include "app/game_main.h"

#include <iostream>
#include <variant>

#include <CLI/CLI.hpp>

#include "app/game.h"
#include "engine/assets/assets.h"
#include "engine/base/folder_lock.h"
#include "engine/draw/font.h"
#include "engine/engine.h"
#include "engine/platform/device.h"
#include "engine/platform/user_folder.h"

namespace foothill {
namespace {

constexpr char kProgram[] = "foothill";

// Answers the data folder, or the exit status when the command line was only a question or was wrong.
std::variant<std::filesystem::path, int> ReadCommandLine(int argc, const char* const argv[]) {
    CLI::App app("Foothill, a town in the hills to build up.", kProgram);
    std::filesystem::path data_folder = UserDataFolder();
    app.add_option("--data-dir", data_folder, "where saves and preferences are kept")
        ->default_str(data_folder.string());
    app.set_version_flag("--version", Device::AppVersion());
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::CallForVersion&) {
        std::cout << kProgram << ' ' << Device::AppVersion() << '\n';
        return 0;
    } catch (const CLI::ParseError& failure) {
        std::cerr << kProgram << ": " << failure.what() << "\n\n" << app.help();
        return 2;
    }
    return data_folder;
}

// Throws with the one message that the player sees.
PlatformFolders CheckBeforeStart(const std::filesystem::path& data_folder) {
    PlatformFolders folders{data_folder, Assets::LocateFolder()};
    Font::Require();
    return folders;
}

}  // namespace

int GameMain(int argc, const char* const argv[], const PlatformMaker& make_platform) {
    const auto command_line = ReadCommandLine(argc, argv);
    if (const int* status = std::get_if<int>(&command_line)) return *status;

    const auto& data_folder = std::get<std::filesystem::path>(command_line);
    // Taken before the window opens, so that a second copy leaves at once; the engine takes the same lock again.
    std::shared_ptr<const FolderLock> data_folder_lock;
    std::unique_ptr<Platform> platform;
    try {
        data_folder_lock = FolderLock::Take(data_folder);
        platform = make_platform(CheckBeforeStart(data_folder));
    } catch (const FolderInUse&) {
        std::cerr << kProgram << ": the data folder " << data_folder.string()
                  << " is in use by another copy of the game; only one can play on it at a time\n";
        return 1;
    } catch (const std::exception& failure) {
        std::cerr << kProgram << ": " << failure.what() << '\n';
        return 1;
    }
    Engine engine(*platform);
    StartGame();
    engine.Run();
    return 0;
}

}  // namespace foothill
