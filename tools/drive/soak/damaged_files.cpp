// Cut, flipped and noisy copies of every kind of file that the game reads, each read by the game's own loader.
#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "data/player/team_data.h"
#include "data/tables/data_base.h"
#include "drive/soak/child.h"
#include "drive/soak/soak.h"
#include "drive/soak/town.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_logic.h"

namespace foothill::soak {
namespace {

namespace fs = std::filesystem;

constexpr int kFramesAfterRead = 2;
constexpr int kMostFlips = 8;
constexpr int kMoreNoise = 64;
constexpr char kProgress[] = "at ";

// One kind of file: good copies of it, and how the game reads a copy.
struct Target {
    std::vector<std::string> goods;
    // Reads the bytes in place of the good copy `which`.
    std::function<void(std::size_t which, const std::string& bytes)> read;
    // Whether the game runs on after a read.
    bool runs = true;
};

std::string Contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("there is no " + file.string());
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// A file in the data folder that `save` writes and `load` reads.
Target SavedFile(const fs::path& file, const std::function<void()>& save, const std::function<void()>& load) {
    save();
    return {.goods = {Contents(file)}, .read = [file, load](std::size_t, const std::string& bytes) {
                Put(file, bytes);
                load();
            }};
}

AssetBytes SpanOf(const std::string& bytes) {
    return std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// A table refuses what it cannot parse by throwing. The game reads its tables once, before anything holds a row, and
// never leaves its loading panel when one is refused; so they are read here with no game running.
Target Tables(Driver& driver) {
    Target target;
    for (const std::string_view name : DataManager::TXT_NAME_ARRAY) {
        target.goods.push_back(Contents(driver.Platform().AssetFolder() / "ResTxt" / (std::string(name) + ".bytes")));
    }
    target.runs = false;
    target.read = [](std::size_t which, const std::string& bytes) {
        try {
            DataManager::Instance().Loader(static_cast<ETXT_NAME>(which)).ParseData(SpanOf(bytes));
        } catch (const std::exception& refused) {
            Log::Error("the table refused: {}", refused.what());
        }
    };
    return target;
}

Target PlayerState() {
    GameData& game = GameData::Instance();
    return SavedFile(
        game.SavePath(), [&game] { game.Save(); }, [&game] { game.Load(); });
}

// The town clears its map objects before it loads, as on every return to it.
Target Town() {
    FarmLogic& town = FarmLogic::Instance();
    return SavedFile(
        town.FilePath(), [&town] { town.Save(); },
        [&town] {
            town.GetUnitParent().DestroyChildren();
            town.Load();
        });
}

Target House(Driver& driver) {
    driver.Execute("stage house", std::cerr);
    HouseLogic& house = HouseLogic::Instance();
    return SavedFile(
        house.FilePath(), [&house] { house.Save(); }, [&house] { house.Load(); });
}

Target MineLayer(Driver& driver) {
    driver.Execute("stage mine", std::cerr);
    MineLogic& mine = MineLogic::Instance();
    return SavedFile(
        mine.FilePath(), [&mine] { mine.Save(); }, [&mine] { mine.Load(); });
}

Target SaveSlot() {
    TeamData& team = TeamData::Instance();
    team.TeamIndex = 1;
    team.HeroDataList = GameData::Instance().HeroDataList;
    // A slot that cannot be read throws, and its screen shows it as empty.
    return SavedFile(
        team.SlotPath(1), [&team] { team.Save(); },
        [&team] {
            try {
                team.Load();
            } catch (const std::exception& refused) {
                Log::Error("the slot refused: {}", refused.what());
            }
        });
}

Target Preferences(const fs::path& folder) {
    Prefs::SetInt("soak", 1);
    Prefs::SetText("soak-text", "城镇");
    return SavedFile(
        folder / "preferences.json", [] {},
        [folder] {
            Prefs::Open(folder);
            Prefs::GetInt("soak", 0);
            Prefs::GetText("soak-text", "");
            Prefs::GetFloat("soak", 0);
        });
}

bool IsStage(std::string_view kind) {
    return kind == "house" || kind == "mine";
}

bool StartsTheGame(std::string_view kind) {
    return !IsStage(kind) && kind != "table";
}

Target TargetOf(std::string_view kind, Driver& driver, const fs::path& folder) {
    if (kind == "player") return PlayerState();
    if (kind == "town") return Town();
    if (kind == "house") return House(driver);
    if (kind == "mine") return MineLayer(driver);
    if (kind == "slot") return SaveSlot();
    if (kind == "table") return Tables(driver);
    if (kind == "prefs") return Preferences(folder);
    throw std::invalid_argument(fmt::format("there is no kind of file \"{}\"", kind));
}

class Damager {
public:
    explicit Damager(std::uint32_t seed) : random_(seed) {}

    // Cut short, a few bits flipped, or noise after a good beginning, in turn.
    std::string Variant(const std::string& good, int index) {
        const int size = static_cast<int>(good.size());
        if (index % 3 == 0) return good.substr(0, static_cast<std::size_t>(Uniform(0, size - 1)));
        if (index % 3 == 1) {
            std::string flipped = good;
            for (int flips = Uniform(1, kMostFlips); flips > 0; --flips) {
                const int at = Uniform(0, size - 1);
                flipped[static_cast<std::size_t>(at)] ^= static_cast<char>(1 << Uniform(0, 7));
            }
            return flipped;
        }
        std::string noisy = good.substr(0, static_cast<std::size_t>(Uniform(0, size)));
        for (int count = Uniform(0, size + kMoreNoise); count > 0; --count) noisy += static_cast<char>(Uniform(0, 255));
        return noisy;
    }

private:
    int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    std::mt19937 random_;
};

// The player state also logs each load and save at the error level, which is no refusal.
int Refusals(const LogCapture& log) {
    int refusals = 0;
    for (const auto& line : log.Lines()) {
        const bool problem = line.level == LogLevel::kError || line.level == LogLevel::kWarning;
        refusals += problem && line.text != "load" && line.text != "save";
    }
    return refusals;
}

int DamageKind(const DamageOptions& options, const std::string& kind, ChildPipe& pipe) {
    const fs::path folder = options.folder / kind;
    Driver driver({.data_folder = folder, .seed = options.seed, .start_game = StartsTheGame(kind)});
    if (StartsTheGame(kind)) AwaitTown(driver);
    Target target = TargetOf(kind, driver, folder);
    Damager damager(options.seed);
    const int exceptions = Log::ExceptionCount();
    int refused = 0;
    for (int index = 0; index < options.variants; ++index) {
        const std::size_t which = static_cast<std::size_t>(index) % target.goods.size();
        const std::string bytes = damager.Variant(target.goods[which], index);
        Put(options.folder / (kind + ".variant"), bytes);
        pipe.Send(kProgress + std::to_string(index));
        ::alarm(static_cast<unsigned>(options.hang_seconds));
        const LogCapture log;
        try {
            target.read(which, bytes);
        } catch (const std::exception& failure) {
            pipe.Send(fmt::format("fault {} variant {}: the loader let out \"{}\"", kind, index, failure.what()));
        }
        refused += Refusals(log) > 0;
        if (target.runs) driver.Frames(kFramesAfterRead);
        ::alarm(0);
        if (PeakResidentKb() > options.memory_limit_kb) {
            pipe.Send(fmt::format("fault {} variant {}: {} MB resident", kind, index, PeakResidentKb() / 1024));
            break;
        }
    }
    if (Log::ExceptionCount() > exceptions) {
        pipe.Send(fmt::format("fault {}: {} exceptions caught by guards", kind, Log::ExceptionCount() - exceptions));
    }
    pipe.Send(fmt::format("done {} {} {}", options.variants, refused, PeakResidentKb()));
    return 0;
}

KindFigures Damage(const DamageOptions& options, const std::string& kind, std::vector<std::string>& faults) {
    fs::create_directories(options.folder / kind);
    Child child([&](ChildPipe& pipe) { return DamageKind(options, kind, pipe); }, options.folder / (kind + ".log"));
    KindFigures figures{.kind = kind};
    std::string last = "before the first variant";
    bool done = false;
    for (;;) {
        const std::optional<std::string> line = child.Receive();
        if (!line) break;
        if (line->starts_with(kProgress)) {
            last = "at variant " + line->substr(sizeof kProgress - 1);
        } else if (line->starts_with("fault ")) {
            faults.push_back(line->substr(6));
        } else if (std::sscanf(line->c_str(), "done %d %d %ld", &figures.variants, &figures.refused,
                               &figures.peak_kb) == 3) {
            done = true;
        }
    }
    if (const int status = child.Wait(); status != 0 || !done) {
        faults.push_back(fmt::format("{}: the game ended with status {} {}; the bytes are in {}", kind, status, last,
                                     (options.folder / (kind + ".variant")).string()));
    }
    return figures;
}

}  // namespace

std::vector<std::string> DamageKinds() {
    return {"player", "town", "house", "mine", "slot", "table", "prefs"};
}

DamageFigures DamageFiles(const DamageOptions& options) {
    DamageFigures figures;
    for (const auto& kind : options.kinds) figures.kinds.push_back(Damage(options, kind, figures.faults));
    return figures;
}

}  // namespace foothill::soak
