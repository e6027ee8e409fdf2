// The monkey in a game of its own, and two monkeys of one seed whose folders are compared byte for byte.
#include <cstdio>
#include <sstream>

#include <fmt/format.h>

#include "drive/inspect.h"
#include "drive/soak/child.h"
#include "drive/soak/monkey.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"

namespace foothill::soak {
namespace {

namespace fs = std::filesystem;

constexpr char kFault[] = "fault ";

// The game runs in a child process, so its figures go back as text: one line of seven numbers,
// then one line for each fault. Receive reads the numbers by position, so both must keep the same
// order.
void Send(ChildPipe& pipe, const MonkeyFigures& figures) {
    pipe.Send(fmt::format("{} {} {} {} {} {} {}", figures.frames, figures.taps, figures.drags, figures.focus_changes,
                          figures.clock_jumps, figures.closings, figures.peak_kb));
    for (const auto& fault : figures.faults) pipe.Send(kFault + fault);
}

MonkeyFigures Receive(const ChildOutcome& outcome) {
    MonkeyFigures figures;
    // A game that ended badly yields this one fault, and any lines it did send are dropped.
    if (outcome.status != 0 || outcome.lines.empty()) {
        figures.faults.push_back(fmt::format("the monkey's game ended with status {}", outcome.status));
        return figures;
    }
    std::istringstream(outcome.lines.front()) >> figures.frames >> figures.taps >> figures.drags >>
        figures.focus_changes >> figures.clock_jumps >> figures.closings >> figures.peak_kb;
    for (std::size_t line = 1; line < outcome.lines.size(); ++line) {
        // sizeof counts the closing null, so 7 - 1 = 6 characters are cut and the text after
        // "fault " remains.
        figures.faults.push_back(outcome.lines[line].substr(sizeof kFault - 1));
    }
    return figures;
}

// The first difference between two folders, or nothing.
std::string Difference(const std::map<std::string, std::string>& first,
                       const std::map<std::string, std::string>& second) {
    for (const auto& [name, bytes] : first) {
        const auto other = second.find(name);
        if (other == second.end()) return name + " is only in the first run";
        if (other->second == bytes) continue;
        // Ends at the first unequal byte or at the end of the shorter file: "abc" and "abd" differ
        // from byte 2, "abc" and "abcde" from byte 3.
        std::size_t at = 0;
        while (at < bytes.size() && at < other->second.size() && bytes[at] == other->second[at]) ++at;
        return fmt::format("{} differs from byte {} ({} and {} bytes)", name, at, bytes.size(), other->second.size());
    }
    // Reached only when every file of the first run has an equal in the second, so just extra
    // files are left to find.
    for (const auto& entry : second) {
        if (!first.contains(entry.first)) return entry.first + " is only in the second run";
    }
    return {};
}

}  // namespace

MonkeyFigures RunMonkey(const MonkeyOptions& options) {
    const auto body = [&options](ChildPipe& pipe) {
        // Made before the driver, so that lookups during the start and the story count too.
        const MissedLookupWatch missed;
        Driver driver({.data_folder = options.folder, .seed = options.seed});
        AwaitTown(driver);
        PassStory(driver);
        // The monkey takes the panels showing now as the HUD it must get back to, so it is made
        // only after the story is passed.
        Monkey monkey(driver, options.seed);
        monkey.Play(options.frames, options.close_every);
        if (options.quit && !driver.HasQuit()) driver.Quit();
        MonkeyFigures figures = monkey.Figures();
        if (missed.Count() > 0) {
            figures.faults.push_back(
                fmt::format("{} lookups found no node, among them: {}", missed.Count(), missed.Paths()));
        }
        Send(pipe, figures);
        return 0;
    };
    // CompareTwoRuns passes subfolders that do not exist yet, and the log beside the folder needs
    // the parent to be there.
    fs::create_directories(options.folder);
    return Receive(RunChild(body, options.folder.string() + ".log"));
}

SameBytesFigures CompareTwoRuns(const MonkeyOptions& options) {
    SameBytesFigures figures;
    std::vector<std::map<std::string, std::string>> folders;
    for (const char* run : {"first", "second"}) {
        MonkeyOptions one = options;
        // The logs become first.log and second.log beside these folders, so they are not among the
        // files compared.
        one.folder = options.folder / run;
        one.quit = true;
        const MonkeyFigures played = RunMonkey(one);
        for (const auto& fault : played.faults) figures.faults.push_back(fmt::format("{} run: {}", run, fault));
        folders.push_back(FilesUnder(one.folder));
    }
    // Both totals describe the first run alone; a second run that differs shows up as a fault
    // instead.
    figures.files = static_cast<int>(folders[0].size());
    for (const auto& entry : folders[0]) figures.bytes += static_cast<long>(entry.second.size());
    if (const std::string difference = Difference(folders[0], folders[1]); !difference.empty()) {
        figures.faults.push_back(difference);
    }
    // Two empty folders would compare as equal, so a pair of runs that saved nothing has to be
    // caught apart.
    if (figures.files == 0) figures.faults.emplace_back("the runs wrote nothing");
    return figures;
}

}  // namespace foothill::soak
