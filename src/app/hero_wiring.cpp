// The ports' operations that lead to the town's heroes, forwarded to the town controller.
#include "app/data_wiring.h"
#include "app/town_wiring.h"
#include "data/player/game_data.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/town/farm_back_ui.h"
#include "screens/town/ui_broadcast_mono.h"
#include "units/hero.h"
#include "world/town/farm_logic.h"

namespace foothill {

void TownWiring::OfferBackGold(int gold, int index) {
    FarmBackUI::Open(gold, index);
}

bool TownWiring::NewsScrolling() {
    return UIBroadcastMono::BMove();
}

void TownWiring::OpenHeroDetail(int uid) {
    // The screen is given the saved record rather than the hero walking in town. An id without a
    // record opens nothing.
    if (const auto record = GameData::Instance().GetHeroData(uid)) HeroInfoUI::Instance().Open(record);
}

void DataWiring::UpdateExpeditionSlot(int slot) {
    FubenInfoUI::Instance().UpdateHero(slot);
}

HeroWhereabouts DataWiring::LocateHero(int uid) {
    const auto hero = FarmLogic::Instance().GetHero(uid);
    // A hero that FarmLogic does not find gets the default answer, so the tile below is read only
    // from a hero that exists.
    if (!hero) return {};
    const Vec2 tile = hero->GetTile();
    // The tile is cut to whole numbers as in PlayerTile(). The flag is true in the
    // EAIState_hero_out state alone.
    return {{static_cast<int>(tile.x), static_cast<int>(tile.y)}, hero->AIState == EAIState_hero_out};
}

std::vector<std::shared_ptr<HeroData>> DataWiring::WaitingHeroes() {
    std::vector<std::shared_ptr<HeroData>> waiting;
    for (const auto& hero : FarmLogic::Instance().HeroList) {
        // The answer shares the heroes' own records, so a change made through it reaches the hero
        // too. The order of HeroList is kept, and the list is empty when nobody waits.
        if (hero->AIState == EAIState_Build_wait) waiting.push_back(hero->heroData);
    }
    return waiting;
}

}  // namespace foothill
