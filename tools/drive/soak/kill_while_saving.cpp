// Kills at random moments while the town saves, and a start after each that must find the town whole.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>

#include <fmt/format.h>

#include "data/player/game_data.h"
#include "data/player/wrapping.h"
#include "drive/soak/child.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"
#include "engine/base/binary.h"
#include "engine/base/files.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"

namespace foothill::soak {
namespace {

constexpr int kGoldEachSave = 10;
constexpr char kWhole[] = "whole";
constexpr char kSaved[] = "saved";
// Each save marks the town with the gold that the player file saved with it holds: the town's instance counter is
// set to the gold times this, far above any instance id that the frames between two saves can hand out.
constexpr int kMarkStride = 1000;
// No save has been found.
constexpr int kNoSave = -1;

// The gold of a player file's bytes, or kNoSave.
int SavedGold(const std::optional<std::string>& bytes) {
    if (!bytes) return kNoSave;
    try {
        BinaryReader reader(*bytes);
        const int mask = reader.ReadInt();
        reader.ReadInt();
        return WrapAdd(reader.ReadInt(), mask);
    } catch (const std::exception&) {
        return kNoSave;
    }
}

// The gold that the player file of the same save holds, from a town file's bytes, or kNoSave.
int TownMark(const std::optional<std::string>& bytes) {
    if (!bytes) return kNoSave;
    const FarmFileRead read = ReadFarmFile(*bytes, TownFileRows());
    if (read.reached != FarmRecord::kDone || read.file.MUID % kMarkStride != 0) return kNoSave;
    return read.file.MUID / kMarkStride;
}

using Files = std::map<std::string, std::string>;

std::optional<std::string> Find(const Files& files, const std::string& name) {
    const auto found = files.find(name);
    if (found == files.end()) return std::nullopt;
    return found->second;
}

// What a kill left of the save: both files, and the town's temporary when it was written but not yet renamed.
struct LeftSave {
    std::optional<std::string> player;
    std::optional<std::string> town;
    std::optional<std::string> pending_town;
};

LeftSave Left(const Files& files) {
    const std::string folder = "android/";
    const std::string town = folder + FarmLogic::Instance().FileName;
    LeftSave left{Find(files, folder + GameData::Instance().FileName), Find(files, town), {}};
    for (const auto& [name, bytes] : files) {
        if (name.starts_with(town + ".") && name.ends_with(kTemporarySuffix)) left.pending_town = bytes;
    }
    return left;
}

// Starts the game on what the last kill left, says whether it found it whole, how much gold it holds and which saves
// its two files and the town's temporary came from, and then saves as fast as it can until it is killed.
int StartAndSave(const KillOptions& options, int start, const Files& files, ChildPipe& pipe) {
    Driver driver({.data_folder = options.folder, .seed = options.seed + static_cast<std::uint32_t>(start)});
    AwaitTown(driver);
    const LeftSave left = Left(files);
    const auto damaged = FilesEndingIn(options.folder, ".bad");
    GameData& game = GameData::Instance();
    FarmLogic& town = FarmLogic::Instance();
    pipe.Send(damaged.empty() ? fmt::format("{} {} {} {} {}", kWhole, game.GetGold(), SavedGold(left.player),
                                            TownMark(left.town), TownMark(left.pending_town))
                              : "damaged " + damaged.front());
    for (;;) {
        driver.Frames(1);
        game.AddGold(kGoldEachSave);
        if (game.GetGold() > std::numeric_limits<int>::max() / kMarkStride) {
            throw std::runtime_error("the gold has grown too large to mark the town with");
        }
        town.MUID = game.GetGold() * kMarkStride;
        SaveAsOnFocusLoss();
        pipe.Send(kSaved);
    }
}

class Killer {
public:
    explicit Killer(const KillOptions& options) : options_(options), random_(options.seed) {}

    KillFigures Run() {
        for (int kill = 0; kill < options_.kills; ++kill) StartAndKill(kill);
        Child last(Body(options_.kills), Log());
        Judge(options_.kills, last);
        return figures_;
    }

private:
    void StartAndKill(int kill) {
        Child child(Body(kill), Log());
        Judge(kill, child);
        // Each game saves once before the kill can come, so that every start has a saved town to find.
        if (child.Receive() == kSaved) ++figures_.saves;
        std::uniform_int_distribution<int> wait(0, options_.longest_wait_us);
        std::this_thread::sleep_for(std::chrono::microseconds(wait(random_)));
        child.Kill();
        for (;;) {
            const std::optional<std::string> line = child.Receive();
            if (!line) break;
            if (*line == kSaved) ++figures_.saves;
        }
        child.Wait();
        ++figures_.kills;
        if (!FilesEndingIn(options_.folder, kTemporarySuffix).empty()) ++figures_.mid_write;
        // Read here, since the next game clears the temporaries away as it starts.
        left_ = FilesUnder(options_.folder);
    }

    // The child is a fork of this process, so it finds what the last kill left in `left_`.
    std::function<int(ChildPipe&)> Body(int start) const {
        return [this, start](ChildPipe& pipe) { return StartAndSave(options_, start, left_, pipe); };
    }

    void Judge(int start, Child& child) {
        const auto verdict = child.Receive();
        if (!verdict) {
            figures_.faults.push_back(
                fmt::format("start {} ended with status {} before its town stood", start, child.Wait()));
            return;
        }
        int gold = 0;
        int player = kNoSave;
        int town = kNoSave;
        int pending = kNoSave;
        if (std::sscanf(verdict->c_str(), "whole %d %d %d %d", &gold, &player, &town, &pending) != 4) {
            figures_.faults.push_back(fmt::format("start {}: {}", start, *verdict));
            return;
        }
        if (!JudgePair(start, player, town, pending)) return;
        // Gold is only ever added, so less of it is a town that went back to an older or a new one.
        if (gold < last_gold_) {
            figures_.faults.push_back(fmt::format("start {} found {} gold after {}", start, gold, last_gold_));
        } else {
            ++figures_.whole_starts;
        }
        last_gold_ = gold;
    }

    // A start with neither file has no save to judge. Otherwise the player file and the town come from one save, unless
    // the kill came between their renames: the player file was renamed into place, and the town's temporary from the
    // same save is whole beside the old town.
    bool JudgePair(int start, int player, int town, int pending) {
        if (player == kNoSave && town == kNoSave) return true;
        if (player != kNoSave && player == town) return true;
        if (player != kNoSave && player == pending) {
            ++figures_.between_renames;
            return true;
        }
        figures_.faults.push_back(
            fmt::format("start {} found the player file of the save with {} gold and the town of "
                        "the save with {}",
                        start, player, town));
        return false;
    }

    std::filesystem::path Log() const { return options_.folder.string() + ".log"; }

    const KillOptions& options_;
    std::mt19937 random_;
    KillFigures figures_;
    int last_gold_ = 0;
    Files left_;
};

}  // namespace

KillFigures KillWhileSaving(const KillOptions& options) {
    std::filesystem::create_directories(options.folder);
    return Killer(options).Run();
}

}  // namespace foothill::soak
