// A data folder that takes no writes: made read-only, or full, as a size limit on every file that the game writes.
#include <array>
#include <cerrno>
#include <csignal>
#include <system_error>

#include <fmt/format.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "drive/soak/child.h"
#include "drive/soak/monkey.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"
#include "engine/base/log.h"

namespace foothill::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kCloseEvery = 600;
// Smaller than any file that the game writes.
constexpr rlim_t kFullAfterBytes = 8;
// PlayClosed adds up the log counts of these texts and a sum of zero becomes a fault, so they must
// match what the game logs when a save fails.
constexpr std::array<std::string_view, 3> kSaveFailures = {"could not be saved", "save failed", "were not saved"};

[[noreturn]] void Fail(const char* action) {
    throw std::system_error(errno, std::generic_category(), action);
}

// Closed, no one may write; opened again, the owner may.
void SetWritable(const fs::path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    const auto write =
        writable ? fs::perms::owner_write : fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The folder's own write bit matters as much as those of the files: it decides whether entries
    // can be created, renamed or removed.
    fs::permissions(folder, write, change);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) fs::permissions(entry.path(), write, change);
}

// The superuser writes where the permissions say no, unless it gives up that right.
void GiveUpWritingAnywhere() {
    // Process 0 means the caller. Version 3 takes two 32-bit words for each set, and both dropped
    // capabilities lie in the first.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> sets{};
    if (::syscall(SYS_capget, &header, sets.data()) < 0) Fail("cannot read the capabilities");
    const std::uint32_t dropped = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_FOWNER);
    sets[0].effective &= ~dropped;
    // Dropped from the permitted set too, so that the process cannot raise them again.
    sets[0].permitted &= ~dropped;
    if (::syscall(SYS_capset, &header, sets.data()) < 0) Fail("cannot give up capabilities");
}

// A write past the limit fails with "file too large" where it would otherwise end the process.
void FillUp() {
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit holds for regular files, so the pipe to the parent still works.
    const rlimit limit{kFullAfterBytes, kFullAfterBytes};
    if (::setrlimit(RLIMIT_FSIZE, &limit) < 0) Fail("cannot limit the file size");
}

// Runs in the first child, while the folder is still writable, and leaves the files that the
// closed game must not change.
int SaveOnce(const ClosedOptions& options) {
    Driver driver({.data_folder = options.folder, .seed = options.seed});
    AwaitTown(driver);
    SaveAsOnFocusLoss();
    return 0;
}

// Runs in the second child. The closure is in force before the driver starts, so that start-up
// meets it too, and it ends with this process, which leaves the parent its own rights and limits.
int PlayClosed(const ClosedOptions& options, ChildPipe& pipe) {
    if (options.closure == Closure::kFull) {
        FillUp();
    } else {
        GiveUpWritingAnywhere();
    }
    const LogCapture log;
    Driver driver({.data_folder = options.folder, .seed = options.seed});
    AwaitTown(driver);
    Monkey monkey(driver, options.seed);
    monkey.Play(options.frames, kCloseEvery);
    SaveAsOnFocusLoss();
    driver.Quit();
    int failures = 0;
    for (const std::string_view failure : kSaveFailures) failures += log.Count(failure);
    // The first line holds the frames played and the failures logged, such as "6000 10"; each
    // later line is one fault. The parent relies on this order.
    pipe.Send(fmt::format("{} {}", monkey.Figures().frames, failures));
    for (const auto& fault : monkey.Figures().faults) pipe.Send(fault);
    return 0;
}

}  // namespace

ClosedFigures PlayInClosedFolder(const ClosedOptions& options) {
    ClosedFigures figures;
    fs::create_directories(options.folder);
    // Beside the folder and not in it, so that closing the folder leaves the log writable and the
    // comparison of files leaves it out.
    const fs::path log = options.folder.string() + ".log";
    const ChildOutcome first = RunChild([&](ChildPipe&) { return SaveOnce(options); }, log);
    if (first.status != 0) figures.faults.push_back(fmt::format("the first game ended with {}", first.status));
    const auto before = FilesUnder(options.folder);

    if (options.closure == Closure::kReadOnly) SetWritable(options.folder, false);
    const ChildOutcome closed = RunChild([&](ChildPipe& pipe) { return PlayClosed(options, pipe); }, log);
    // Done before the outcome is judged, so that a game that failed does not leave the folder
    // closed.
    SetWritable(options.folder, true);

    // A child that sent no line is caught here as well, since the other branch needs a first line
    // for its figures.
    if (closed.status != 0 || closed.lines.empty()) {
        figures.faults.push_back(fmt::format("the game in the closed folder ended with {}", closed.status));
    } else {
        std::sscanf(closed.lines.front().c_str(), "%d %d", &figures.frames, &figures.failures_logged);
        figures.faults.insert(figures.faults.end(), closed.lines.begin() + 1, closed.lines.end());
    }
    // If no save failed, the closure was never put to the test, so silence counts as a fault.
    if (figures.failures_logged == 0) figures.faults.emplace_back("no failed save was logged");
    if (FilesUnder(options.folder) != before) figures.faults.emplace_back("the files of the first game changed");
    if (before.size() < 3) figures.faults.emplace_back("the first game left fewer files than it should");
    return figures;
}

}  // namespace foothill::soak
