/*
 * Seeds the shared generator and releases held files, then empties the leftovers of the player,
 * the expedition and the town in turn. The hero list is emptied before the expedition is cleared,
 * and the table texts are switched back last.
 */
#include "data/player/fresh_run.h"

#include "core/battle_funcion.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "engine/base/files.h"

namespace foothill {

void StartRecordsAfresh(std::uint32_t seed) {
    BattleFuncion::SetRandomSeed(static_cast<int>(seed));
    ReleaseHeldFiles();
    GameData& player = GameData::Instance();
    player.HeroDataList.clear();
    player.EquipDataList.clear();
    player.LockIDList.clear();
    player.LockUIDList.clear();
    player.PetList.clear();
    player.TeamUIdList.clear();
    player.TujianIDList.clear();
    FubenData& expedition = FubenData::Instance();
    expedition.Clear();
    // Has to follow `Clear`, which sets the bounty to its default of 500 instead of 0.
    expedition.ID = expedition.XSGold = expedition.HardLevel = expedition.MiniLevel = expedition.MiniGold = 0;
    expedition.UseTime = 0;
    expedition.ResultID.fill(0);
    FarmData::Instance().CreateItemNumList.fill(0);
    if (Language::Type != Language::kSimplifiedChinese) {
        Language::Type = Language::kSimplifiedChinese;
        Language::ChangeTableLanguage();
    }
}

}  // namespace foothill
