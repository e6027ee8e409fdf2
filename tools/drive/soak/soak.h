// Five ways of trying to lose the player's town: kills while it saves, a data folder that takes no writes, damaged
// files, a monkey at the screen, and two runs that must write the same bytes. Each runs the game in processes of its
// own and answers figures and the faults it found; a check passed when it found none.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace foothill::soak {

struct Faults {
    std::vector<std::string> faults;
    bool Passed() const { return faults.empty(); }
};

// Each start after a kill must load a whole town: no file found damaged, the town and its HUD there, and the player
// file and the town from the same save.
struct KillOptions {
    std::filesystem::path folder;
    int kills = 200;
    std::uint32_t seed = 1;
    // How long after a start the kill may come.
    int longest_wait_us = 150'000;
};
struct KillFigures : Faults {
    int kills = 0;
    int whole_starts = 0;
    // Kills that came while a file was half written.
    int mid_write = 0;
    // Starts that found the player file one save ahead of the town, because the kill came between their renames.
    int between_renames = 0;
    int saves = 0;
};
KillFigures KillWhileSaving(const KillOptions& options);

// A game in a folder that takes no writes plays on, logs that it could not save, and leaves the old files whole.
enum class Closure { kReadOnly, kFull };
struct ClosedOptions {
    std::filesystem::path folder;
    Closure closure = Closure::kReadOnly;
    int frames = 3000;
    std::uint32_t seed = 1;
};
struct ClosedFigures : Faults {
    int frames = 0;
    int failures_logged = 0;
};
ClosedFigures PlayInClosedFolder(const ClosedOptions& options);

// The kinds of file that the game reads.
std::vector<std::string> DamageKinds();
// Cut, flipped and noisy copies of a good file of each kind, each read by the game's own loader: no crash, no hang,
// no exception out of the loader, no runaway memory.
struct DamageOptions {
    std::filesystem::path folder;
    std::vector<std::string> kinds = DamageKinds();
    int variants = 100;
    std::uint32_t seed = 1;
    int hang_seconds = 30;
    long memory_limit_kb = 2L * 1024 * 1024;
};
struct KindFigures {
    std::string kind;
    int variants = 0;
    // Variants that the loader logged as damaged or unreadable.
    int refused = 0;
    long peak_kb = 0;
};
struct DamageFigures : Faults {
    std::vector<KindFigures> kinds;
};
DamageFigures DamageFiles(const DamageOptions& options);

// Random taps, drags, focus changes and clock jumps on a town past its tutorial; every so often its windows are
// closed by their own buttons, which must lead back to the HUD. No exception may be caught and no asset missing.
struct MonkeyOptions {
    std::filesystem::path folder;
    std::uint32_t seed = 1;
    long frames = 3000;
    int close_every = 600;
    // Quits at the end as the window's close would, which saves.
    bool quit = false;
};
struct MonkeyFigures : Faults {
    long frames = 0;
    int taps = 0;
    int drags = 0;
    int focus_changes = 0;
    int clock_jumps = 0;
    int closings = 0;
    long peak_kb = 0;
};
MonkeyFigures RunMonkey(const MonkeyOptions& options);

// Two monkeys of one seed in two folders, quitting at the end: their folders must hold the same bytes.
struct SameBytesFigures : Faults {
    int files = 0;
    long bytes = 0;
};
SameBytesFigures CompareTwoRuns(const MonkeyOptions& options);

}  // namespace foothill::soak
