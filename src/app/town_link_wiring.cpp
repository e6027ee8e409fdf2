/*
 * Lets the town screens open the story, tutorial, expedition and hero message screens by
 * forwarding to each one's singleton, without including those screens themselves.
 */
#include "app/town_link_wiring.h"

#include "screens/hero/equip_info_ui.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/more/new_pet_ui.h"
#include "screens/more/plant_seed_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/teach_ui.h"

namespace foothill {

void TownLinkWiring::OpenStory() {
    GushiUI::Instance().Open();
}

void TownLinkWiring::OpenTutorial() {
    TeachUI::Instance().Open();
}

void TownLinkWiring::OpenExpeditionBoard() {
    FubenUI::Instance().Open();
}

void TownLinkWiring::OpenExpeditionNotice(int id) {
    FubenInfoUI::Instance().Open(id);
}

void TownLinkWiring::OpenHeroMessage(const std::shared_ptr<HeroMsgData>& message) {
    // Open() is given the message itself and not the pointer, so an empty pointer has to stop
    // here, before it is dereferenced.
    if (message) HeroMsgUI::Instance().Open(*message);
}

}  // namespace foothill
