// Kills at random moments while the town saves, and a start after each that must find the town whole.
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

#include <fmt/format.h>

#include "data/player/game_data.h"
#include "drive/soak/child.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"

namespace foothill::soak {
namespace {

constexpr int kGoldEachSave = 10;
constexpr char kWhole[] = "whole";
constexpr char kSaved[] = "saved";

// Starts the game on what the last kill left, says whether it found it whole and how much gold it holds, and then
// saves as fast as it can until it is killed.
int StartAndSave(const KillOptions& options, int start, ChildPipe& pipe) {
    Driver driver({.data_folder = options.folder, .seed = options.seed + static_cast<std::uint32_t>(start)});
    AwaitTown(driver);
    const auto damaged = FilesEndingIn(options.folder, ".bad");
    GameData& game = GameData::Instance();
    pipe.Send(damaged.empty() ? fmt::format("{} {}", kWhole, game.GetGold()) : "damaged " + damaged.front());
    for (;;) {
        driver.Frames(1);
        game.AddGold(kGoldEachSave);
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
        if (!FilesEndingIn(options_.folder, ".tmp").empty()) ++figures_.mid_write;
    }

    std::function<int(ChildPipe&)> Body(int start) const {
        return [this, start](ChildPipe& pipe) { return StartAndSave(options_, start, pipe); };
    }

    void Judge(int start, Child& child) {
        const auto verdict = child.Receive();
        if (!verdict) {
            figures_.faults.push_back(
                fmt::format("start {} ended with status {} before its town stood", start, child.Wait()));
            return;
        }
        int gold = 0;
        if (std::sscanf(verdict->c_str(), "whole %d", &gold) != 1) {
            figures_.faults.push_back(fmt::format("start {}: {}", start, *verdict));
            return;
        }
        // Gold is only ever added, so less of it is a town that went back to an older or a new one.
        if (gold < last_gold_) {
            figures_.faults.push_back(fmt::format("start {} found {} gold after {}", start, gold, last_gold_));
        } else {
            ++figures_.whole_starts;
        }
        last_gold_ = gold;
    }

    std::filesystem::path Log() const { return options_.folder.string() + ".log"; }

    const KillOptions& options_;
    std::mt19937 random_;
    KillFigures figures_;
    int last_gold_ = 0;
};

}  // namespace

KillFigures KillWhileSaving(const KillOptions& options) {
    std::filesystem::create_directories(options.folder);
    return Killer(options).Run();
}

}  // namespace foothill::soak
