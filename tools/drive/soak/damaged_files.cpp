// Damaged copies of every kind of file that the game reads. Each is put in place of a good one and the game is started
// on it in a process of its own, played for a few seconds and made to save, as a player's game would be.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "data/player/team_data.h"
#include "drive/soak/child.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"
#include "engine/assets/assets.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"

namespace foothill::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kPlayedFrames = 120;
constexpr int kExecFailed = 4;
// How often a long run says how far it got.
constexpr int kProgressEvery = 50;
constexpr int kMostFlips = 8;
constexpr int kMostAppended = 64;
constexpr int kHouse = 6;
constexpr int kMineUid = 100;
constexpr char kPreferences[] = "preferences.json";
constexpr char kBuildTable[] = "BuildConfig_txtpkg";
// What a run sends back when it ends by itself.
constexpr char kRan[] = "ran ";
// Values that an integer set huge takes in turn: the ends of int, and sizes that a loop over them would not survive.
constexpr int kHugeValues[] = {2147483647, -2147483647 - 1, -2147483647, 33'554'432, 1 << 20 | 1, -1};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("there is no " + file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::optional<std::string> ContentsIfAny(const fs::path& file) {
    if (!fs::is_regular_file(file)) return std::nullopt;
    return Contents(file);
}

void Put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

bool StartsWith(const std::string& text, std::string_view start) {
    return text.compare(0, start.size(), start) == 0;
}

// The kinds of damage, in the order in which the runs take them.
enum class Mutation { kFlip, kCut, kAppend, kHuge, kEmpty, kRandom, kSplice, kAbsurd };
constexpr const char* kMutationNames[] = {"flip", "cut", "append", "huge", "empty", "random", "splice", "absurd"};

class Damager {
public:
    explicit Damager(std::uint32_t seed) : random_(seed) {}

    std::string Damage(const std::string& good, Mutation mutation) {
        const int size = static_cast<int>(good.size());
        switch (mutation) {
            case Mutation::kFlip: {
                std::string flipped = good;
                for (int flips = Uniform(1, kMostFlips); flips > 0 && size > 0; --flips) {
                    flipped[At(size)] ^= static_cast<char>(1 << Uniform(0, 7));
                }
                return flipped;
            }
            case Mutation::kCut:
                return good.substr(0, static_cast<std::size_t>(Uniform(0, std::max(0, size - 1))));
            case Mutation::kAppend:
                return good + Noise(Uniform(1, kMostAppended));
            case Mutation::kHuge: {
                std::string huge = good;
                if (size < 4) return huge;
                const std::size_t at = static_cast<std::size_t>(Uniform(0, size / 4 - 1)) * 4;
                const auto value = static_cast<std::uint32_t>(kHugeValues[At(std::size(kHugeValues))]);
                for (std::size_t i = 0; i < 4; ++i) huge[at + i] = static_cast<char>(value >> (8 * i));
                return huge;
            }
            case Mutation::kEmpty:
                return {};
            case Mutation::kRandom:
                return Noise(Uniform(1, std::max(1, size * 2)));
            case Mutation::kSplice: {
                // The beginning of the file and a piece of it from elsewhere, as a write that lost its place would.
                const int cut = Uniform(0, size);
                const int from = Uniform(0, size);
                return good.substr(0, static_cast<std::size_t>(cut)) + good.substr(static_cast<std::size_t>(from));
            }
            case Mutation::kAbsurd:
                return Absurd();
        }
        return good;
    }

    std::size_t At(std::size_t size) { return static_cast<std::size_t>(Uniform(0, static_cast<int>(size) - 1)); }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::string Noise(int count) {
        std::string noise;
        for (; count > 0; --count) noise += static_cast<char>(Uniform(0, 255));
        return noise;
    }

    // Preferences that parse but hold what no setting could: huge and negative numbers, wrong types, huge texts.
    std::string Absurd() {
        static const std::vector<std::string> values = {"1e308",
                                                        "-1e308",
                                                        "2147483648",
                                                        "-2147483649",
                                                        "9223372036854775807",
                                                        "-0",
                                                        "0.5",
                                                        "\"\"",
                                                        "true",
                                                        "null",
                                                        "[1,2,3]",
                                                        "{\"a\":{\"b\":[]}}",
                                                        "\"" + std::string(1 << 20, 'x') + "\"",
                                                        std::string(2000, '[') + std::string(2000, ']')};
        static const std::vector<std::string> keys = {"soak",  "soak-text", "bloom",    "speed", "joystick",
                                                      "music", "sound",     "language", ""};
        std::string text = "{";
        for (int count = Uniform(1, 6); count > 0; --count) {
            if (text.size() > 1) text += ",";
            text += "\"" + keys[At(keys.size())] + "\":" + values[At(values.size())];
        }
        return text + "}";
    }

    std::mt19937 random_;
};

// One kind of file: where it lies in a data folder, and how a run reaches the moment that the game reads it.
struct Kind {
    std::string name;
    // The file below the data folder; for the table, below the private assets folder.
    fs::path file;
    // After the town stands: what takes the player to where the file is read.
    std::function<void(Driver&)> reach = [](Driver&) {};
    bool table = false;
};

std::vector<Kind> Kinds() {
    return {
        {.name = "player", .file = fs::path("android") / "gamedata5_"},
        {.name = "town", .file = fs::path("android") / "farm5_"},
        {.name = "house",
         .file = fs::path("android") / ("house5_" + std::to_string(kHouse)),
         .reach = [](Driver&) { FarmLogic::Instance().HouseIn(kHouse); }},
        {.name = "mine",
         .file = fs::path("android") / fmt::format("mine5_{}_{}_1", kDefaultMine, kMineUid),
         .reach = [](Driver&) { FarmLogic::Instance().GoToKD(kDefaultMine, kMineUid, 1); }},
        {.name = "slot",
         .file = fs::path("android") / "teamdata1",
         .reach =
             [](Driver&) {
                 TeamData& team = TeamData::Instance();
                 team.TeamIndex = 1;
                 try {
                     team.Load();
                 } catch (const std::exception& refused) {
                     // The slot's screen shows a slot that cannot be read as empty.
                     Log::Error("the slot refused: {}", refused.what());
                 }
             }},
        {.name = "prefs", .file = kPreferences},
        {.name = "table", .file = fs::path("ResTxt") / (std::string(kBuildTable) + ".bytes"), .table = true},
    };
}

const Kind& KindNamed(const std::string& name) {
    static const std::vector<Kind> kinds = Kinds();
    for (const Kind& kind : kinds) {
        if (kind.name == name) return kind;
    }
    throw std::invalid_argument(fmt::format("there is no kind of file \"{}\"", name));
}

std::vector<Mutation> MutationsOf(const Kind& kind) {
    std::vector<Mutation> mutations = {Mutation::kFlip,  Mutation::kCut,    Mutation::kAppend, Mutation::kHuge,
                                       Mutation::kEmpty, Mutation::kRandom, Mutation::kSplice};
    if (kind.name == "prefs") mutations.push_back(Mutation::kAbsurd);
    return mutations;
}

// Starts `program` to make one run, which answers on the descriptor kRunDescriptor.
int ExecRun(const fs::path& program, const DamageRunOptions& run, const ChildPipe& pipe) {
    if (pipe.Descriptor() == kRunDescriptor) {
        ::fcntl(kRunDescriptor, F_SETFD, 0);
    } else if (::dup2(pipe.Descriptor(), kRunDescriptor) < 0) {
        return kExecFailed;
    }
    const std::vector<std::string> words = {
        "foothill-soak", "--work-dir", run.data.string(),   "damage-run",     "--kind",
        run.kind,        "--assets",   run.assets.string(), "--hang-seconds", std::to_string(run.hang_seconds)};
    std::vector<char*> argv;
    for (const auto& word : words) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    return kExecFailed;
}

// How much town stands: its buildings, growers, animals and elves (loot comes and goes as the elves carry it).
int TownRecords() {
    const FarmLogic& town = FarmLogic::Instance();
    return static_cast<int>(town.BuildList.size() + town.CropsList.size() + town.AnimalList.size() +
                            town.JinglingList.size());
}

std::string_view TableName(std::size_t round) {
    const auto& names = DataManager::TXT_NAME_ARRAY;
    const auto first = static_cast<std::size_t>(std::find(names.begin(), names.end(), kBuildTable) - names.begin());
    return names[(first + round) % names.size()];
}

// A game in the good folder, past its story, saved where the kind's file is read, with a save slot and preferences.
int MakeGoodFolder(const fs::path& data, const Kind& kind, ChildPipe& pipe) {
    Driver driver({.data_folder = data, .seed = 1});
    AwaitTown(driver);
    PassStory(driver);
    driver.Frames(kPlayedFrames);
    Prefs::SetInt("soak", 1);
    Prefs::SetText("soak-text", "城镇");
    SaveAsOnFocusLoss();
    TeamData& team = TeamData::Instance();
    team.TeamIndex = 1;
    team.HeroDataList = GameData::Instance().HeroDataList;
    team.Save();
    if (kind.name == "house" || kind.name == "mine") {
        kind.reach(driver);
        driver.Frames(kPlayedFrames);
        SaveAsOnFocusLoss();
    }
    pipe.Send(fmt::format("good {}", TownRecords()));
    return 0;
}

// The packed assets with one table of its own: every other entry links to the packed one.
void MakePrivateAssets(const fs::path& assets, const fs::path& file, const std::string& bytes) {
    const fs::path packed = Assets::LocateFolder();
    fs::remove_all(assets);
    fs::create_directories(assets / "ResTxt");
    for (const auto& entry : fs::directory_iterator(packed)) {
        if (entry.path().filename() != "ResTxt") fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    for (const auto& entry : fs::directory_iterator(packed / "ResTxt")) {
        fs::create_symlink(entry.path(), assets / "ResTxt" / entry.path().filename());
    }
    fs::remove(assets / file);
    Put(assets / file, bytes);
}

// The texts of the error and warning lines of a run's log. The game logs some lines of a good run at the error level
// too ("load", "save"), so damage is told by the lines that a run on the good file does not log.
std::set<std::string> Problems(const fs::path& log) {
    std::set<std::string> problems;
    std::istringstream lines(ContentsIfAny(log).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        for (const std::string_view level : {" error ", " warning "}) {
            if (const auto at = line.find(level); at != std::string::npos)
                problems.insert(line.substr(at + level.size()));
        }
    }
    return problems;
}

// One run: the game starts on the folder, reaches the file, plays 120 frames and saves as on a focus loss.
int RunOnce(const fs::path& data, const fs::path& assets, const Kind& kind, int hang_seconds, ChildPipe& pipe) {
    ::alarm(static_cast<unsigned>(hang_seconds));
    // The count is the process's; what the process did before this run is not this run's.
    const int exceptions_before = Log::ExceptionCount();
    Driver driver({.data_folder = data, .seed = 1, .asset_folder = assets});
    try {
        AwaitTown(driver);
        kind.reach(driver);
    } catch (const DriveFailure& failure) {
        // A table that is refused keeps the game on its loading panel, as it should.
        Log::Info("the town did not open: {}", failure.what());
    }
    const auto start = std::chrono::steady_clock::now();
    driver.Frames(kPlayedFrames);
    const auto played = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    SaveAsOnFocusLoss();
    ::alarm(0);
    pipe.Send(fmt::format("{}{} {} {} {}", kRan, played.count(), Log::ExceptionCount() - exceptions_before,
                          PeakResidentKb(), TownRecords()));
    return 0;
}

bool HasCopy(const fs::path& file, const std::string& bytes) {
    if (!fs::exists(file.parent_path())) return false;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (!StartsWith(name, file.filename().string() + ".bad")) continue;
        if (ContentsIfAny(entry.path()) == bytes) return true;
    }
    return false;
}

bool SanitizerSpoke(const fs::path& log) {
    const std::string text = ContentsIfAny(log).value_or("");
    return text.find("runtime error:") != std::string::npos || text.find("Sanitizer") != std::string::npos;
}

class KindRuns {
public:
    KindRuns(const DamageOptions& options, const std::string& name, std::vector<std::string>& faults)
        : options_(options), kind_(KindNamed(name)), folder_(options.folder / name), faults_(faults) {
        figures_.kind = name;
    }

    KindFigures Run() {
        fs::create_directories(folder_);
        const fs::path good = folder_ / "good";
        const ChildOutcome made =
            RunChild([&](ChildPipe& pipe) { return MakeGoodFolder(good, kind_, pipe); }, folder_ / "good.log");
        if (made.status != 0) {
            faults_.push_back(
                fmt::format("{}: the good folder could not be made (status {})", kind_.name, made.status));
            return figures_;
        }
        if (made.lines.empty() || std::sscanf(made.lines.back().c_str(), "good %d", &goodTown_) != 1) {
            faults_.push_back(kind_.name + ": the good folder said nothing");
            return figures_;
        }
        file_ = kind_.file;
        RunVariant(good, -1, Mutation::kFlip,
                   kind_.table ? Contents(Assets::LocateFolder() / file_) : Contents(good / file_));
        control_ = Problems(folder_ / "run.log");
        Damager damager(options_.seed);
        const std::vector<Mutation> mutations = MutationsOf(kind_);
        for (int index = 0; index < options_.variants; ++index) {
            const std::size_t round = static_cast<std::size_t>(index) / mutations.size();
            const Mutation mutation = mutations[static_cast<std::size_t>(index) % mutations.size()];
            // The tables take turns by rounds of every mutation, the building table first.
            if (kind_.table) file_ = fs::path("ResTxt") / (std::string(TableName(round)) + ".bytes");
            const std::string good_bytes =
                kind_.table ? Contents(Assets::LocateFolder() / file_) : Contents(good / file_);
            RunVariant(good, index, mutation, damager.Damage(good_bytes, mutation));
        }
        return figures_;
    }

private:
    // The files that a run may overwrite and whose old bytes must then be kept: the damaged one; for a damaged table,
    // the town and the player state, which lose what the table no longer holds.
    std::vector<fs::path> Watched(const fs::path& data) const {
        if (kind_.table) return {data / "android" / "farm5_", data / "android" / "gamedata5_"};
        return {data / file_};
    }

    void RunVariant(const fs::path& good, int index, Mutation mutation, const std::string& bytes) {
        const fs::path data = folder_ / "run";
        const fs::path assets = folder_ / "assets";
        const fs::path log = folder_ / "run.log";
        fs::remove_all(data);
        fs::copy(good, data, fs::copy_options::recursive);
        fs::remove(log);
        if (kind_.table) {
            MakePrivateAssets(assets, file_, bytes);
        } else {
            Put(data / file_, bytes);
        }
        std::vector<std::pair<fs::path, std::string>> before;
        for (const fs::path& file : Watched(data)) before.emplace_back(file, ContentsIfAny(file).value_or(""));

        const DamageRunOptions run{.data = data,
                                   .assets = kind_.table ? assets : fs::path(),
                                   .kind = kind_.name,
                                   .hang_seconds = options_.hang_seconds};
        const ChildOutcome outcome = RunChild(
            [&](ChildPipe& pipe) {
                if (options_.program.empty()) return RunOnce(run.data, run.assets, kind_, run.hang_seconds, pipe);
                return ExecRun(options_.program, run, pipe);
            },
            log);
        // The run on the good file only says what a good run logs.
        if (index < 0) return;
        ++figures_.variants;
        if (figures_.variants % kProgressEvery == 0) {
            std::clog << fmt::format("{}: {} runs, {} faults\n", kind_.name, figures_.variants, faults_.size());
        }
        const std::string what =
            fmt::format("{} variant {} ({})", kind_.name, index, kMutationNames[static_cast<int>(mutation)]);
        std::vector<std::string> found;
        long ms = 0;
        int exceptions = 0;
        long peak = 0;
        int town = 0;
        const bool ran = !outcome.lines.empty() && std::sscanf(outcome.lines.back().c_str(), "ran %ld %d %ld %d", &ms,
                                                               &exceptions, &peak, &town) == 4;
        int refusals = 0;
        for (const auto& problem : Problems(log)) refusals += !control_.contains(problem);
        if (outcome.status == 128 + SIGALRM) {
            ++figures_.hangs;
            found.push_back(fmt::format("no end after {} s", options_.hang_seconds));
        } else if (!ran || outcome.status != 0) {
            ++figures_.crashes;
            found.push_back(fmt::format("ended with status {}", outcome.status));
        }
        if (SanitizerSpoke(log)) {
            ++figures_.sanitizer_reports;
            found.push_back("a sanitizer report");
        }
        if (ran) {
            figures_.slowest_ms = std::max(figures_.slowest_ms, ms);
            figures_.peak_kb = std::max(figures_.peak_kb, peak);
            figures_.refused += refusals > 0;
            if (ms > options_.longest_ms) {
                ++figures_.slow;
                found.push_back(fmt::format("{} ms for {} frames", ms, kPlayedFrames));
            }
            if (peak > options_.memory_limit_kb) found.push_back(fmt::format("{} MB resident", peak / 1024));
            if (exceptions > 0) found.push_back(fmt::format("{} exceptions caught", exceptions));
        }
        // A damaged table is no damage of the files, but it must not cost the town what the table no longer holds.
        const bool noticed = refusals > 0 && !kind_.table;
        const bool townSaved = CheckCopies(before, noticed, ran ? town : goodTown_, found);
        if (kind_.name == "town" || kind_.table) CountTownKept(townSaved ? town : goodTown_);
        if (!found.empty()) Keep(index, bytes, log, what, found);
    }

    // An original overwritten after its damage was noticed, or with a town smaller than the good one, must be in a
    // copy. Answers whether the town file was overwritten.
    bool CheckCopies(const std::vector<std::pair<fs::path, std::string>>& before, bool noticed, int town,
                     std::vector<std::string>& found) {
        bool kept = false;
        bool townSaved = false;
        for (const auto& [file, old] : before) {
            const std::optional<std::string> now = ContentsIfAny(file);
            const bool isTown = file.filename() == "farm5_";
            townSaved = townSaved || (isTown && now != old);
            const bool copied = HasCopy(file, old);
            kept = kept || copied;
            // An empty file loses nothing.
            if (now == old || copied || old.empty()) continue;
            ++figures_.overwritten;
            const bool shrank = isTown && town < goodTown_;
            if (noticed || shrank) {
                ++figures_.overwritten_without_copy;
                found.push_back(fmt::format("{} was overwritten with no copy of its {} bytes{}",
                                            file.filename().string(), old.size(),
                                            shrank ? " and the town shrank" : ""));
            }
        }
        figures_.copies_kept += kept;
        return townSaved;
    }

    void CountTownKept(int kept) {
        if (kept >= goodTown_) {
            ++figures_.town_whole;
        } else if (2 * kept >= goodTown_) {
            ++figures_.town_half;
        } else {
            ++figures_.town_less;
        }
    }

    void Keep(int index, const std::string& bytes, const fs::path& log, const std::string& what,
              const std::vector<std::string>& found) {
        const fs::path kept = folder_ / fmt::format("fault-{}", index);
        Put(kept.string() + ".bytes", bytes);
        std::error_code ignored;
        fs::copy_file(log, kept.string() + ".log", fs::copy_options::overwrite_existing, ignored);
        for (const auto& fault : found) {
            faults_.push_back(fmt::format("{}: {}; the bytes are in {}.bytes", what, fault, kept.string()));
        }
    }

    const DamageOptions& options_;
    const Kind& kind_;
    fs::path folder_;
    std::vector<std::string>& faults_;
    KindFigures figures_;
    int goodTown_ = 0;
    // What a run on the good file logs as problems.
    std::set<std::string> control_;
    // The damaged file, below the data folder or, for a table, below the assets folder.
    fs::path file_;
};

}  // namespace

// Nothing of the game is torn down: a run ends as a killed game would, and what the libraries below it keep until
// their end is no leak of its.
int DamageRun(const DamageRunOptions& options) {
    ChildPipe pipe(kRunDescriptor);
    const int status = RunOnce(options.data, options.assets, KindNamed(options.kind), options.hang_seconds, pipe);
    std::fflush(nullptr);
    ::_exit(status);
}

std::vector<std::string> DamageKinds() {
    std::vector<std::string> names;
    for (const Kind& kind : Kinds()) names.push_back(kind.name);
    return names;
}

DamageFigures DamageFiles(const DamageOptions& options) {
    DamageFigures figures;
    for (const auto& kind : options.kinds) figures.kinds.push_back(KindRuns(options, kind, figures.faults).Run());
    return figures;
}

}  // namespace foothill::soak
