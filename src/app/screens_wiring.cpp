#include "app/screens_wiring.h"

#include "data/player/game_data.h"
#include "screens/hero/hero_info_ui.h"

namespace foothill {

// A hero away from town keeps the record, so a member of a departed party still has a card.
void ScreensWiring::OpenHeroDetail(int uid) {
    if (const auto hero = GameData::Instance().GetHeroData(uid)) HeroInfoUI::Instance().Open(hero);
}

}  // namespace foothill
