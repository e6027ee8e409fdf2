/*
 * Decides what a cast catches and keeps the angler's level and the tally of caught fish. A cast
 * looks at the water beside the player, gathers the table rows that level, distance and water
 * allow, and draws one by weight. The drawn fish then passes a last step that, after a run of fish
 * already caught often enough for a star, offers one that is not. The draw works with row ids,
 * while the tally goes by uid, which several rows can share.
 */
#include "data/player/fishing_data.h"

#include <algorithm>
#include <set>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/language.h"
#include "data/player/wrapping.h"
#include "data/text_id.h"

namespace foothill {
namespace {

constexpr TextId kFishingLevelUp{1238};
constexpr char kLevelUpSound[] = "ui_levelup2_soundpkg";
// A cast steers away from a starred fish at its fifth time in a row.
constexpr int kStarredInARow = 4;
constexpr int kCloseLevels = 5;
constexpr int kLargeWaterReach = 6;
constexpr int kLargeWaterWidth = 8;

int FishExpOf(int level) {
    return DataManager::Instance().GetLevelConfig(level)->fishexp;
}

int PickIndex(std::size_t count) {
    // Needs at least one entry, since a count of 0 would ask for a number between 0 and -1. The
    // callers rule out empty lists first.
    return BattleFuncion::GetRandom(0, static_cast<int>(count) - 1);
}

// Takes the row before the column, so callers pass y first. A map value of 0 or less counts as
// open.
bool Open(int row, int col) {
    return DataPort::Current().GetMapInfo(row, col) <= 0;
}

}  // namespace

void FishingData::Init() {
    Level = 1;
    Exp = 0;
    MaxExp = FishExpOf(Level);
}

void FishingData::AddExp(int num) {
    Exp = WrapAdd(Exp, num);
    if (Exp < MaxExp) return;
    if (Level >= kMaxLevel) {
        // At the top level the bar stays full and nothing is announced.
        Exp = MaxExp;
        return;
    }
    const int oldMaxExp = MaxExp;
    // As the row is read before Level changes, a missing row leaves the state untouched.
    MaxExp = FishExpOf(Level + 1);
    ++Level;
    Exp = WrapSub(Exp, oldMaxExp);
    std::string text = Language::GetLanguage(kFishingLevelUp);
    // The mark here is "s%", not the "%s" of the town's text. A translation without it is shown
    // unchanged instead of failing.
    if (const auto mark = text.find("s%"); mark != std::string::npos) text.replace(mark, 2, std::to_string(Level));
    DataPort::Current().PopLevel(text);
    AudioTools::PlaySound(kLevelUpSound, 1, 1, false);
}

void FishingData::AddFish(int id) {
    if (id == 0) return;
    if (FishData* fish = GetFishData(id)) {
        fish->Num = WrapAdd(fish->Num, 1);
        return;
    }
    FishIDList.push_back({id, 1});
}

int FishingData::GetFishNum(int id) {
    const FishData* fish = GetFishData(id);
    return fish ? fish->Num : 0;
}

// The pointer leads into FishIDList, so AddFish can raise the stored number through it. It must
// not be kept across Load, which clears the list.
FishData* FishingData::GetFishData(int id) {
    const auto found = std::ranges::find(FishIDList, id, &FishData::UID);
    return found == FishIDList.end() ? nullptr : &*found;
}

// The water on the right is tried first.
int FishingData::GetFishingID(int dis) {
    const Pos tile = DataPort::Current().PlayerTile();
    bool blarge = true;
    for (const int side : {1, -1}) {
        if (!Open(tile.y, tile.x + side)) continue;
        // Large water is judged by three tiles only. For a player at x 20, y 10 facing right, they
        // are column 21 in rows 16 and 4, and column 28 in row 10.
        blarge = Open(tile.y + kLargeWaterReach, tile.x + side) && Open(tile.y - kLargeWaterReach, tile.x + side) &&
                 Open(tile.y, tile.x + side * kLargeWaterWidth);
        break;
    }
    // On a low roll the cast prefers fish close to the player's level.
    const bool bMaxLevel = BattleFuncion::GetRandomPCT() < 50;
    return GetFishingID(dis, blarge, bMaxLevel);
}

bool FishingData::CanCatch(const FishingConfig& fish, int dis, bool blarge) const {
    // A needwater of 1 restricts the fish to large water. Rows with uid 0 can never be caught.
    return fish.uid != 0 && Level >= fish.needlevel && dis >= fish.needdistance && (blarge || fish.needwater != 1);
}

std::vector<Row<FishingConfig>> FishingData::Candidates(int dis, bool blarge, bool bMaxLevel) const {
    std::vector<Row<FishingConfig>> candidates;
    std::set<int> kinds;
    for (const FishingConfig& fish : DataManager::Instance().GetFishingConfigList()) {
        // With the preference on, level 12 leaves only fish that need level 8 to 12.
        if (!CanCatch(fish, dis, blarge) || (bMaxLevel && fish.needlevel <= Level - kCloseLevels)) continue;
        // Only the first fitting row of each uid enters, so a fish with several rows does not gain
        // weight from them. Its pct is that of this first row.
        if (kinds.insert(fish.uid).second) candidates.emplace_back(fish);
    }
    return candidates;
}

// Without candidates the roll tries large water once; when even that finds nothing, there is no catch.
int FishingData::GetFishingID(int dis, bool blarge, bool bMaxLevel) {
    for (bool widened = false;; widened = true) {
        std::vector<Row<FishingConfig>> candidates = Candidates(dis, blarge, bMaxLevel);
        // The preference for close levels must not cost the catch, so an empty result is gathered
        // again from all levels.
        if (bMaxLevel && candidates.empty()) candidates = Candidates(dis, blarge, false);
        // The preference holds for the first pass only; a second pass draws from all levels.
        bMaxLevel = false;
        if (candidates.empty()) {
            if (widened) return 0;
            blarge = true;
            continue;
        }
        int total = 0;
        for (const auto& fish : candidates) total = WrapAdd(total, fish->pct);
        const int roll = BattleFuncion::GetRandomPCT();
        Row<FishingConfig> picked;
        // A high roll ignores the weights and gives each candidate the same chance, which helps
        // the rare ones.
        if (roll >= 91) {
            picked = candidates.at(static_cast<std::size_t>(PickIndex(candidates.size())));
        } else {
            int draw = BattleFuncion::GetRandom(1, total);
            // Halving favours the fish listed early in the table. With weights 30, 30 and 40, a
            // draw of 80 lands on the third, but halved to 40 it lands on the second.
            if (roll <= 9) draw /= 2;
            for (const auto& fish : candidates) {
                if (fish->pct >= draw) {
                    picked = fish;
                    break;
                }
                draw -= fish->pct;
            }
        }
        // Weights of 0 or less can make the walk miss; it is tried again on large water once.
        if (!picked) {
            if (widened) return 0;
            blarge = true;
            continue;
        }
        // blarge may have been widened above, and the last step must judge by the same water.
        return VaryStarredCatch(*picked, dis, blarge);
    }
}

int FishingData::VaryStarredCatch(const FishingConfig& caught, int dis, bool blarge) {
    std::vector<int> rows;
    for (const FishingConfig& fish : DataManager::Instance().GetFishingConfigList()) {
        // The caught row is itself in this table, so rows holds at least one id and front() is
        // valid.
        if (fish.uid == caught.uid) rows.push_back(fish.id);
    }
    const int catchId = rows.size() == 1 ? rows.front() : rows.at(static_cast<std::size_t>(PickIndex(rows.size())));
    if (GetFishNum(caught.uid) < FishStarNum) {
        // A fish still short of its star ends the run, so only starred catches in a row are
        // counted.
        notstarnum = 0;
        return catchId;
    }
    // The counter rises before the test: four starred catches pass as 1 to 4, and the fifth goes
    // on below.
    if (++notstarnum <= kStarredInARow) return catchId;
    std::vector<int> fresh;
    for (const FishingConfig& fish : DataManager::Instance().GetFishingConfigList()) {
        // Rows are not reduced to one per uid here and weights play no part, so a fish with two
        // rows has twice the chance.
        if (CanCatch(fish, dis, blarge) && GetFishNum(fish.uid) < FishStarNum) fresh.push_back(fish.id);
    }
    // Reset even when there is nothing fresh to offer, so the next four starred catches pass
    // again.
    notstarnum = 0;
    if (fresh.empty()) return catchId;
    return fresh.at(static_cast<std::size_t>(PickIndex(fresh.size())));
}

void FishingData::Save(BinaryWriter& writer) const {
    writer.WriteInt(Level);
    writer.WriteInt(Exp);
    writer.WriteInt(FishIDList.Count());
    for (const FishData& fish : FishIDList) {
        writer.WriteInt(fish.UID);
        writer.WriteInt(fish.Num);
    }
}

void FishingData::Load(BinaryReader& reader) {
    const int stored = reader.ReadInt();
    Exp = reader.ReadInt();
    // A stored level of 0 or less becomes 1 before the table is asked for its row.
    Level = stored <= 0 ? 1 : stored;
    MaxExp = FishExpOf(Level);
    const int count = reader.ReadInt();
    FishIDList.clear();
    for (int i = 0; i < count; ++i) {
        const int uid = reader.ReadInt();
        const int num = reader.ReadInt();
        FishIDList.push_back({uid, num});
    }
}

}  // namespace foothill
