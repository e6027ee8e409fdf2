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
// Damaged copies of a good file of each kind (bits flipped, cut short, bytes appended, one integer set huge, empty,
// random bytes, pieces spliced; for the preferences also absurd values; for a packed table, in a private assets
// folder), each put in place of the good one for a game of its own that reaches the file, plays and saves: no crash,
// no hang, no slow frames, no runaway memory, no exception caught, no sanitizer report, and an original overwritten
// after its damage was noticed (or after the town it held shrank) is byte for byte in a copy beside it.
struct DamageOptions {
    std::filesystem::path folder;
    std::vector<std::string> kinds = DamageKinds();
    int variants = 100;
    std::uint32_t seed = 1;
    // For a whole run, start included; past it the run is a hang.
    int hang_seconds = 60;
    // For the 120 frames played after the file was read.
    long longest_ms = 5000;
    long memory_limit_kb = 300L * 1024;
    // The foothill-soak program, which makes each run as a program of its own so that its memory is its own. When
    // empty, each run is a copy of this process, which starts with this process's pages.
    std::filesystem::path program;
};
struct KindFigures {
    std::string kind;
    int variants = 0;
    int crashes = 0;
    int hangs = 0;
    int slow = 0;
    int sanitizer_reports = 0;
    // Runs that logged damage or an unreadable file.
    int refused = 0;
    // Runs after which a copy beside the file holds its damaged bytes.
    int copies_kept = 0;
    // Runs that overwrote the original without a copy, and of those the ones where that lost something.
    int overwritten = 0;
    int overwritten_without_copy = 0;
    // For the town and the table: runs whose saved town held all, at least half, or less than half of the good one.
    int town_whole = 0;
    int town_half = 0;
    int town_less = 0;
    long slowest_ms = 0;
    long peak_kb = 0;
};
struct DamageFigures : Faults {
    std::vector<KindFigures> kinds;
};
DamageFigures DamageFiles(const DamageOptions& options);

// One run of the damage check, started by it as a program of its own: the game on `data` (and the packed assets in
// `assets` when that is given) reaches the file of `kind`, plays and saves, and answers on kRunDescriptor.
inline constexpr int kRunDescriptor = 3;
struct DamageRunOptions {
    std::filesystem::path data;
    std::filesystem::path assets;
    std::string kind;
    int hang_seconds = 60;
};
int DamageRun(const DamageRunOptions& options);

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
