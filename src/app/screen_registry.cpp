/*
 * Ties each screen id to the singleton that runs that screen, and registers the components that
 * the screens' layouts use. The table holds functions rather than objects, so a screen's singleton
 * is reached when its entry is called and not while the table is built. RegisterScreens() hands
 * the table to UILogicManager, registers the component groups and connects the team screen to the
 * pet card. A new screen with logic needs its header included here and a row in the table.
 */
#include "app/screen_registry.h"

#include <array>

#include "battle/battle_effects.h"
#include "screens/battle/battle_pause_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/battle_unit_info_ui.h"
#include "screens/battle/guaji_ui.h"
#include "screens/battle/team_ui.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/hero/item_info_ui.h"
#include "screens/hero/new_life_ui.h"
#include "screens/hero/pet_ui.h"
#include "screens/hero/weapon_build_ui.h"
#include "screens/house/cangku_ui.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/fishing_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/more/chongwu_choice_ui.h"
#include "screens/more/map_ui.h"
#include "screens/more/npc_talk_ui.h"
#include "screens/more/tujian_ui.h"
#include "screens/more/wuqixiang_ui.h"
#include "screens/system/about_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/system/gm_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/login_ui.h"
#include "screens/system/logo_ui.h"
#include "screens/system/system_components.h"
#include "screens/system/teach_ui.h"
#include "screens/town/bag_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/edit_ui.h"
#include "screens/town/farm_back_ui.h"
#include "screens/town/get_item_pop_ui.h"
#include "screens/town/jiaoyi_ui.h"
#include "screens/town/lvguan_build_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/open_gift_ui.h"
#include "screens/town/tongji_ui.h"
#include "screens/town/top_menu_ui.h"
#include "screens/town/town_components.h"
#include "screens/town/yulan_ui.h"
#include "screens/town/zhizuo_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/loading_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_logic_manager.h"

namespace foothill {

namespace {

// Gives every screen class the same function signature, so that screens of different types fit
// into one table. For example, &LogicOf<BagUI> is a function without arguments that answers
// BagUI::Instance() as a UILogicBase. A class used here must therefore derive from UILogicBase and
// have a static Instance() that answers a lasting object.
template <class Logic>
UILogicBase& LogicOf() {
    // The reference is to the singleton itself, not a copy, so the manager and code that calls
    // Instance() directly work on the same screen state.
    return Logic::Instance();
}

// In the order of the ids. Screens without an entry show their layout only.
constexpr std::array kScreens = {
    UILogicEntry{EUILogicType::LoginUI, &LogicOf<LoginUI>},
    UILogicEntry{EUILogicType::LoadingUI, &LogicOf<LoadingUI>},
    UILogicEntry{EUILogicType::MainUI, &LogicOf<MainUI>},
    UILogicEntry{EUILogicType::MessageBoxUI, &LogicOf<MessageBoxUI>},
    UILogicEntry{EUILogicType::GMUI, &LogicOf<GMUI>},
    UILogicEntry{EUILogicType::PopWordUI, &LogicOf<PopWordUI>},
    UILogicEntry{EUILogicType::MapUI, &LogicOf<MapUI>},
    UILogicEntry{EUILogicType::ChangeDayEffectUI, &LogicOf<ChangeDayEffectUI>},
    UILogicEntry{EUILogicType::BattleUI, &LogicOf<BattleUI>},
    UILogicEntry{EUILogicType::WaitLoadingUI, &LogicOf<WaitLoadingUI>},
    UILogicEntry{EUILogicType::GameSetUI, &LogicOf<GameSetUI>},
    UILogicEntry{EUILogicType::TeachUI, &LogicOf<TeachUI>},
    UILogicEntry{EUILogicType::BattlePauseUI, &LogicOf<BattlePauseUI>},
    UILogicEntry{EUILogicType::TujianUI, &LogicOf<TujianUI>},
    UILogicEntry{EUILogicType::BagUI, &LogicOf<BagUI>},
    UILogicEntry{EUILogicType::NpcTalkUI, &LogicOf<NpcTalkUI>},
    UILogicEntry{EUILogicType::AboutUI, &LogicOf<AboutUI>},
    UILogicEntry{EUILogicType::EditUI, &LogicOf<EditUI>},
    UILogicEntry{EUILogicType::BuildUI, &LogicOf<BuildUI>},
    UILogicEntry{EUILogicType::FishingUI, &LogicOf<FishingUI>},
    UILogicEntry{EUILogicType::ZhizuoUI, &LogicOf<ZhizuoUI>},
    UILogicEntry{EUILogicType::NewLifeUI, &LogicOf<NewLifeUI>},
    UILogicEntry{EUILogicType::ChongwuChoiceUI, &LogicOf<ChongwuChoiceUI>},
    UILogicEntry{EUILogicType::FarmBackUI, &LogicOf<FarmBackUI>},
    UILogicEntry{EUILogicType::JiaoyiUI, &LogicOf<JiaoyiUI>},
    UILogicEntry{EUILogicType::YulanUI, &LogicOf<YulanUI>},
    UILogicEntry{EUILogicType::TopMenuUI, &LogicOf<TopMenuUI>},
    UILogicEntry{EUILogicType::HouseMainUI, &LogicOf<HouseMainUI>},
    UILogicEntry{EUILogicType::CangkuUI, &LogicOf<CangkuUI>},
    UILogicEntry{EUILogicType::GetItemPopUI, &LogicOf<GetItemPopUI>},
    UILogicEntry{EUILogicType::ItemInfoUI, &LogicOf<ItemInfoUI>},
    UILogicEntry{EUILogicType::OpenGiftUI, &LogicOf<OpenGiftUI>},
    UILogicEntry{EUILogicType::BattleResultUI, &LogicOf<BattleResultUI>},
    UILogicEntry{EUILogicType::LogoUI, &LogicOf<LogoUI>},
    UILogicEntry{EUILogicType::BattleUnitInfoUI, &LogicOf<BattleUnitInfoUI>},
    UILogicEntry{EUILogicType::HudongUI, &LogicOf<HudongUI>},
    UILogicEntry{EUILogicType::FarmBackUI2, &LogicOf<FarmBackUI2>},
    UILogicEntry{EUILogicType::GuajiUI, &LogicOf<GuajiUI>},
    UILogicEntry{EUILogicType::WuqixiangUI, &LogicOf<WuqixiangUI>},
    UILogicEntry{EUILogicType::WeaponBuildUI, &LogicOf<WeaponBuildUI>},
    UILogicEntry{EUILogicType::HeroListUI, &LogicOf<HeroListUI>},
    UILogicEntry{EUILogicType::HeroInfoUI, &LogicOf<HeroInfoUI>},
    UILogicEntry{EUILogicType::LvguanBuildUI, &LogicOf<LvguanBuildUI>},
    UILogicEntry{EUILogicType::GushiUI, &LogicOf<GushiUI>},
    UILogicEntry{EUILogicType::LichengbeiUI, &LogicOf<LichengbeiUI>},
    UILogicEntry{EUILogicType::TongjiUI, &LogicOf<TongjiUI>},
    UILogicEntry{EUILogicType::FubenUI, &LogicOf<FubenUI>},
    UILogicEntry{EUILogicType::FubenInfoUI, &LogicOf<FubenInfoUI>},
    UILogicEntry{EUILogicType::HeroMsgUI, &LogicOf<HeroMsgUI>},
};

}  // namespace

// RegisterComponents() calls this last, and StartGame() calls that before it loads the first
// scene, so the table and the components are in place before any layout of that scene is built.
void RegisterScreens() {
    // The table has static storage, so it stays valid for the whole run. Its length follows from
    // its rows, so adding one needs no count to be changed.
    UILogicManager::SetEntries(kScreens);
    // These calls are separate from the table above: a row there names the logic behind a panel,
    // while these register components by group. A row alone therefore does not register the
    // components that its layout carries.
    RegisterTownScreenComponents();
    RegisterHouseScreenComponents();
    RegisterBattleComponents();
    RegisterTeamComponents();
    RegisterSystemScreenComponents();
    // The team screen opens the pet card through this function slot instead of calling PetInfoUI
    // itself. The lambda captures nothing and fetches the singleton at each call, so it holds no
    // reference that could go stale, and setting it again has the same effect. Both arguments pass
    // through unchanged.
    TeamUI::openPetInfo = [](int uid, int viewType) { PetInfoUI::Instance().Open(uid, viewType); };
}

}  // namespace foothill
