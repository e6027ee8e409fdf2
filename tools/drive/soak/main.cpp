// foothill-soak: the long runs of the checks that the player's town is never lost. Each prints its figures and the
// faults it found, and exits with 1 when it found any.
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "drive/soak/soak.h"

namespace {

namespace fs = std::filesystem;
namespace soak = foothill::soak;

constexpr char kProgram[] = "foothill-soak";

// Reads the faults through the common base of the figures and turns them into an exit status. The
// damage-run command does not come through here: main returns the status of that run as it is.
int Report(const soak::Faults& found) {
    for (const auto& fault : found.faults) std::cout << "fault: " << fault << '\n';
    std::cout << (found.Passed() ? "passed\n" : fmt::format("{} faults\n", found.faults.size()));
    return found.Passed() ? 0 : 1;
}

// A folder of its own for each run, so that nothing of an earlier one is read.
fs::path Fresh(const fs::path& folder) {
    // Deletes all that the folder holds. The kill, damage and same commands pass --work-dir
    // itself, so whatever stood in it goes, while closed and monkey clear only the subfolder that
    // the next run will use. The log of a kill run is named after its folder with .log added, so
    // it lies beside the folder and is not deleted with it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

int Kill(const fs::path& folder, soak::KillOptions options) {
    options.folder = Fresh(folder);
    const soak::KillFigures figures = soak::KillWhileSaving(options);
    std::cout << fmt::format(
        "kills {}, whole starts {}, kills during a write {}, kills between the two renames {}, "
        "saves {}\n",
        figures.kills, figures.whole_starts, figures.mid_write, figures.between_renames, figures.saves);
    return Report(figures);
}

int Closed(const fs::path& folder, soak::ClosedOptions options) {
    int status = 0;
    for (const auto closure : {soak::Closure::kReadOnly, soak::Closure::kFull}) {
        // The subfolder's name is also the label printed in front of the figures below.
        options.folder = Fresh(folder / (closure == soak::Closure::kFull ? "full" : "read-only"));
        options.closure = closure;
        const soak::ClosedFigures figures = soak::PlayInClosedFolder(options);
        std::cout << fmt::format("{}: frames {}, failures logged {}\n", options.folder.filename().string(),
                                 figures.frames, figures.failures_logged);
        // Report gives 0 or 1, so the bitwise or keeps an earlier failure: faults in the read-only
        // folder and none in the full one give 1 | 0 = 1, and the second closure is still played.
        status |= Report(figures);
    }
    return status;
}

int Damage(const fs::path& folder, soak::DamageOptions options) {
    options.folder = Fresh(folder);
    // The link leads to the running program on Linux, so the damage check can start this same
    // binary again with damage-run. read_symlink throws when it cannot read the link, and main
    // then exits with 1.
    options.program = fs::read_symlink("/proc/self/exe");
    const soak::DamageFigures figures = soak::DamageFiles(options);
    std::cout << "kind     runs  crashes  hangs  slow  sanitizer  refused  copies kept  overwritten  without a copy"
                 "  town whole/half/less  slowest ms  peak MB\n";
    for (const auto& k : figures.kinds) {
        // The widths follow the header line above, so the two change together. The three town
        // counts are joined into one string first, to be aligned as a single column. The division
        // drops the remainder: a peak of 1535 KB prints as 1 MB.
        std::cout << fmt::format("{:8} {:5} {:8} {:6} {:5} {:10} {:8} {:12} {:12} {:15}  {:>20}  {:10} {:8}\n", k.kind,
                                 k.variants, k.crashes, k.hangs, k.slow, k.sanitizer_reports, k.refused, k.copies_kept,
                                 k.overwritten, k.overwritten_without_copy,
                                 fmt::format("{}/{}/{}", k.town_whole, k.town_half, k.town_less), k.slowest_ms,
                                 k.peak_kb / 1024);
    }
    return Report(figures);
}

int Monkey(const fs::path& folder, soak::MonkeyOptions options, int seeds) {
    int status = 0;
    const std::uint32_t first = options.seed;
    // Each seed gets a game and a folder of its own: --seed 7 with --seeds 3 plays 7, 8 and 9. A
    // seed with faults can be played again alone by passing it with --seeds 1, which clears only
    // that seed's folder.
    for (std::uint32_t seed = first; seed < first + static_cast<std::uint32_t>(seeds); ++seed) {
        options.seed = seed;
        options.folder = Fresh(folder / std::to_string(seed));
        const soak::MonkeyFigures figures = soak::RunMonkey(options);
        std::cout << fmt::format(
            "seed {}: frames {}, taps {}, drags {}, focus changes {}, clock jumps {}, closings {}, peak {} MB\n", seed,
            figures.frames, figures.taps, figures.drags, figures.focus_changes, figures.clock_jumps, figures.closings,
            figures.peak_kb / 1024);
        status |= Report(figures);
    }
    return status;
}

int Same(const fs::path& folder, soak::MonkeyOptions options) {
    options.folder = Fresh(folder);
    const soak::SameBytesFigures figures = soak::CompareTwoRuns(options);
    std::cout << fmt::format("files {}, bytes {}\n", figures.files, figures.bytes);
    return Report(figures);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Tries to lose the player's town: kills while saving, a closed data folder, damaged files, a monkey, "
        "and two runs that must write the same bytes.",
        kProgram);
    // Exactly one subcommand must be given, which is why main can end in Same without testing for
    // it.
    app.require_subcommand(1);
    fs::path folder;
    // The option belongs to the app and not to a subcommand, so it is written before the
    // subcommand's name.
    app.add_option("--work-dir", folder, "where the runs keep their data folders and logs")->required();

    // The parser keeps references to the option structs in this function, so they have to outlive
    // the parse. capture_default_str copies the value a field has at that moment into the help
    // text, so the defaults shown are those the structs start with.
    soak::KillOptions kill;
    auto* kill_command = app.add_subcommand("kill", "kills the game at random moments while it saves");
    kill_command->add_option("--kills", kill.kills)->capture_default_str();
    kill_command->add_option("--seed", kill.seed)->capture_default_str();
    kill_command->add_option("--longest-wait-us", kill.longest_wait_us)->capture_default_str();

    soak::ClosedOptions closed;
    auto* closed_command = app.add_subcommand("closed", "plays in a read-only and in a full data folder");
    closed_command->add_option("--frames", closed.frames)->capture_default_str();
    closed_command->add_option("--seed", closed.seed)->capture_default_str();

    soak::DamageOptions damage;
    auto* damage_command = app.add_subcommand("damage", "reads damaged files of every kind");
    damage_command->add_option("--variants", damage.variants, "of each kind")->capture_default_str();
    damage_command->add_option("--kinds", damage.kinds, "joined by commas")->delimiter(',')->capture_default_str();
    damage_command->add_option("--seed", damage.seed)->capture_default_str();
    damage_command->add_option("--longest-ms", damage.longest_ms, "for the 120 frames after the read")
        ->capture_default_str();
    damage_command->add_option("--memory-kb", damage.memory_limit_kb, "peak resident size of a run")
        ->capture_default_str();

    soak::DamageRunOptions run;
    auto* run_command = app.add_subcommand("damage-run", "one run of the damage check; it starts them itself");
    // An empty group name hides the subcommand from the help, though it can still be called.
    run_command->group("");
    run_command->add_option("--kind", run.kind)->required();
    run_command->add_option("--assets", run.assets);
    run_command->add_option("--hang-seconds", run.hang_seconds);

    soak::MonkeyOptions monkey;
    // Kept outside MonkeyOptions because a single run knows only its own seed; the loop over seeds
    // is in Monkey.
    int seeds = 4;
    auto* monkey_command = app.add_subcommand("monkey", "random taps, drags, focus changes and clock jumps");
    monkey_command->add_option("--frames", monkey.frames, "for each seed")->capture_default_str();
    monkey_command->add_option("--seed", monkey.seed, "the first seed")->capture_default_str();
    monkey_command->add_option("--seeds", seeds)->capture_default_str();
    monkey_command->add_option("--close-every", monkey.close_every, "frames")->capture_default_str();

    // A second set of options, so that same has defaults and values apart from monkey's. It offers
    // no --close-every, so that field keeps the value the struct gives it.
    soak::MonkeyOptions same;
    auto* same_command = app.add_subcommand("same", "two monkey runs of one seed must write the same bytes");
    same_command->add_option("--frames", same.frames)->capture_default_str();
    same_command->add_option("--seed", same.seed)->capture_default_str();
    // The macro returns from main by itself on a parse error and also on --help, so nothing below
    // runs then.
    CLI11_PARSE(app, argc, argv);

    try {
        if (kill_command->parsed()) return Kill(folder, kill);
        if (closed_command->parsed()) return Closed(folder, closed);
        if (damage_command->parsed()) return Damage(folder, damage);
        if (run_command->parsed()) {
            // The folder is not passed through Fresh here, so files already in it are still there
            // for the run to read.
            run.data = folder;
            return soak::DamageRun(run);
        }
        if (monkey_command->parsed()) return Monkey(folder, monkey, seeds);
        return Same(folder, same);
    } catch (const std::exception& failure) {
        std::cerr << kProgram << ": " << failure.what() << '\n';
        return 1;
    }
}
