// Plays the game on the headless platform, one command at a time: what foothill-drive and the play tests run.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/draw/offscreen.h"
#include "engine/engine.h"
#include "engine/platform/headless_platform.h"

namespace foothill {

struct DriveOptions {
    std::filesystem::path data_folder;
    std::uint32_t seed = 1;
    std::int64_t unix_seconds = 1'750'000'000;
    // Where the packed assets are; found beside the program when empty.
    std::filesystem::path asset_folder;
    // Without, the scene starts empty, for tests that build their own.
    bool start_game = true;
};

// A command that cannot be carried out. Its text says why.
struct DriveFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// How each command is written and what it does, a line each, in order of name.
std::vector<std::string> CommandUsages();

class Driver {
public:
    // Readies the game as the player's program does; it starts with the first frame.
    explicit Driver(const DriveOptions& options);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Carries out one command line and writes its answer to `out`. A failure is logged and counted.
    // Answers whether the command went through.
    bool Execute(std::string_view line, std::ostream& out);
    // Carries out every line of `script` until it ends or quits, and answers the exit status.
    int RunScript(std::istream& script, std::ostream& out);

    // 1 once a command failed, a guard caught an exception or an asset was missing; otherwise 0.
    int ExitStatus() const;
    bool HasQuit() const { return !engine_.IsRunning(); }

    // The steps that commands are made of, for stages and tests.
    void Frames(int count);
    // Canvas pixels from the top left, as the commands take them.
    void Tap(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    // Fails unless the widget at `path` is there, shown and not covered where it would be tapped.
    void Click(std::string_view path);
    std::string Print(std::string_view path) const;
    std::vector<std::string> Panels() const;
    void Away(double seconds);
    // Draws the present frame into a PNG of the canvas's size.
    void Shot(const std::filesystem::path& file);
    void Quit();

    HeadlessPlatform& Platform() { return platform_; }
    // A stage takes the place of the game, which then never starts.
    void ForgoStart() { start_pending_ = false; }

private:
    // What happened before this game began is not its own.
    int exceptions_before_ = Log::ExceptionCount();
    int missing_before_ = Assets::MissingCount();
    HeadlessPlatform platform_;
    Engine engine_;
    std::unique_ptr<Offscreen> offscreen_;
    bool failed_ = false;
    // The game starts with the first frame, unless a stage comes first.
    bool start_pending_ = false;
};

}  // namespace foothill
