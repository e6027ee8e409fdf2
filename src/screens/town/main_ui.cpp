/*
 * Runs the town HUD: it builds the panel, sends button taps to the town's logic or to other
 * screens, and keeps the quest bar, the expedition marker and the hero bubbles current. Open
 * creates the top menu before this panel; Awake then sets up the town map, binds the buttons and
 * starts the story or tutorial if one is due. Screens that cover the town call Hide and later
 * Show, which turns to another mode's HUD if this one is not built. Many setters test `transform`
 * first, so calling them with the panel closed does nothing.
 */
#include "screens/town/main_ui.h"

#include <algorithm>

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/language.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/player/hero_msg.h"
#include "data/player/task_manager.h"
#include "data/tables/town_records.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/hero_msg_ui.h"
#include "screens/hero/pet_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/more/map_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/teach_ui.h"
#include "screens/town/bag_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/held_files_notice.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_lookup.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr char kMusic[] = "z_battlebg_soundpkg";
constexpr char kCoinSound[] = "coin_drop1_soundpkg";

// The texts of the arrange hint, by the type that the arrange code passes.
constexpr int kArrangeHint = 1094;
constexpr int kArrangeHintSelected = 1095;

void ShowBanner() {
    if (AdManager::Instance()) AdManager::Instance()->ShowBanner();
}

}  // namespace

void MainUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::TopMenuUI);
    PanelManager::Instance().CreatePanel(EUILogicType::MainUI);
    ShowBanner();
}

void MainUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    // This runs each time the HUD is built, not once per session.
    GameData::Instance().HPAdd(kHpAtEntry);
    TimeControl::Instance().SetTimeScale(1);
    // TimeCheck acts only on a positive value, so a regained focus with no earlier loss since this
    // build is ignored.
    backtime = 0;
    AudioTools::PlayMusic(kMusic, kMusicVolume, true);
    // Hidden before the map is initialised, so that a town which asks for the button during Init
    // is not overruled afterwards.
    SetGaoshibanBtn(false);
    TownMap::Current().Init();
    UpdateBianjiTip(0);
    mono->UpdateAction = [this] { Tick(); };
    BindButtons();
    // Starts the watchdog's second now. With a stale time the first counted frame could end a
    // second that held hardly any frames and count it as slow.
    lastTime = TimeControl::GetTime();
    // Hidden ahead of UpdateTaskUI, which has early returns that leave this pointer untouched.
    SetShown("BR/Grid/shop/guild", false);
    UpdateTaskUI();
    OnClick("TR/right/to", &MainUI::PLClick);
    SetShown("TR/right/change", false);
    OnClick("TR/right/change", &MainUI::ChangeClick);
    SetShown("TR/right/to", false);
    StartStoryOrTutorial();
    TellOfHeldFiles();
    OnClick("BR/Grid/gaoshiban", &MainUI::FubenClick);
    // An expedition that was settled before this build gets its marker back at once, without
    // waiting for the tick.
    SetGaoshiban(FubenData::Instance().State == EFubenState::ResultReady);
    HeroMsgMnanger::Instance().FirstInit();
    // This is the template that AddHeroMsg clones. Each copy is shown explicitly there, so hiding
    // the template does not hide later bubbles.
    SetShown("TL/item", false);
}

// Handlers are bound even for buttons that start hidden, so that showing one later needs no more
// than SetShown.
void MainUI::BindButtons() {
    SetShown("TR/right/bianji/Label2", false);
    OnClick("BR/Grid/bag", &MainUI::OpenBag);
    OnClick("BR/Grid/shop", &MainUI::OpenShop);
    OnClick("TR/right/bianji", &MainUI::BianjiClick);
    OnClick("TR/right/del", &MainUI::BianjiDelClick);
    SetShown("TR/right/del", false);
    OnClick("TL/Grid/gaoshiban", &MainUI::GaoshibanClick);
    OnClick("TR/right/seting", &MainUI::SetingClick);
    OnClick("Right/btn/zhua", &MainUI::ZhuaClick);
    OnClick("Right/btn/fangxia", &MainUI::FangxiaClick);
    OnClick("Right/btn/fishing", &MainUI::FishingClick);
    OnClick("BR/Grid/tujian", &MainUI::TujianClick);
    SetShown("Right/btn/fishing", false);
    SetShown("Right/btn/boat", false);
    OnClick("TL/task/bg", &MainUI::TaskClick);
}

// Any other value of TeachIndex opens neither screen, and the player goes straight to the town.
void MainUI::StartStoryOrTutorial() {
    const int teach = GameData::Instance().TeachIndex;
    if (teach == GameData::kStoryNotTold) {
        GushiUI::Instance().Open();
    } else if (teach == GameData::kTutorialRunning) {
        TeachUI::Instance().Open();
    }
}

void MainUI::CloseUI() {
    UILogicBase::CloseUI();
}

// The quest bar and the hero bubbles under TL stay visible. Show does not bring back TR/map, whose
// own switch is SetMapState.
void MainUI::Hide() {
    if (!transform) return;
    SetShown("TR/right", false);
    SetShown("BR", false);
    SetShown("Right", false);
    SetShown("TR/map", false);
    if (AdManager::Instance() && AdManager::Instance()->BFixBanner()) AdManager::Instance()->HideBanner();
}

void MainUI::ShowOtherHud() {
    if (GameData::LogicType == EGameLogicType::house) HouseMainUI::Instance().Show();
    if (GameData::LogicType == EGameLogicType::mine) MineMainUI::Instance().Show();
    if (GameData::LogicType == EGameLogicType::battlemap) BattleMainUI::Instance().Show();
}

void MainUI::Show() {
    if (transform) {
        SetShown("TR/right", true);
        SetShown("BR", true);
        SetShown("Right", true);
    } else {
        ShowOtherHud();
    }
    ShowBanner();
}

// Both markers may be set by the town while the HUD is closed; the next build shows them from the town's state.
void MainUI::SetGaoshibanBtn(bool b) {
    if (!transform) return;
    SetShown("BR/Grid/gaoshiban", b);
}

void MainUI::SetGaoshiban(bool b) {
    if (!transform) return;
    SetShown("TL/Grid/gaoshiban", b);
    // Laid out again because showing or hiding the marker changes which entries of the grid take
    // up room.
    RepositionGrid(Child("TL/Grid"));
}

// A type other than 0, 1 or 2 leaves the present text as it is; 0 clears it.
void MainUI::UpdateBianjiTip(int type) {
    if (type == 1) {
        SetText("TR/right/bianji/Label", Language::GetLanguage(kArrangeHint));
    } else if (type == 2) {
        SetText("TR/right/bianji/Label", Language::GetLanguage(kArrangeHintSelected));
    } else if (type == 0) {
        SetText("TR/right/bianji/Label", "");
    }
}

void MainUI::SetPLBtn(bool b) {
    if (!transform) return;
    SetShown("TR/right/to", b);
}

void MainUI::SetRightBtns(bool normal) {
    if (!transform) return;
    SetShown("Right/btn", normal);
    if (!normal) return;
    SetShown("Right/btn/zhua", false);
    SetShown("Right/btn/fangxia", false);
    SetShown("Right/btn/fishing", false);
}

void MainUI::SetDelBtn(bool b) {
    if (transform) SetShown("TR/right/del", b);
}

void MainUI::ShowHudButton(std::string_view path, bool shown) {
    if (transform) SetShown(path, shown);
}

void MainUI::SetChangeBtn(bool b) {
    if (transform) SetShown("TR/right/change", b);
}

void MainUI::SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at) {
    if (!transform) return;
    auto& picture = Find<Sprite>("TR/right/del/sp");
    picture.SetSprite(sprite);
    // Both sides must be positive: {40, 0} leaves the size alone just as {0, 0} does.
    if (size.x > 0 && size.y > 0) picture.SetSize(size);
    if (at) picture.Owner().SetPosition(*at);
}

void MainUI::SetDelSprite2(bool shown, const std::string& sprite, Vec2 size) {
    if (!transform) return;
    SetShown("TR/right/del/sp2", shown);
    if (!shown) return;
    auto& picture = Find<Sprite>("TR/right/del/sp2");
    picture.SetSprite(sprite);
    if (size.x > 0 && size.y > 0) picture.SetSize(size);
}

void MainUI::UpdateTaskUI() {
    if (!transform) return;
    TaskManager& tasks = TaskManager::Instance();
    // Until the story has been told the quest bar stays hidden, even if a quest is already set.
    if (tasks.ID == 0 || GameData::Instance().TeachIndex == GameData::kStoryNotTold) {
        SetShown("TL/task", false);
        return;
    }
    // A negative ID changes nothing, so the bar keeps whatever it last showed, unlike ID 0, which
    // hides it.
    if (tasks.ID < 0) return;
    const Row<TaskConfig> task = tasks.Current();
    // An ID without a table row hides the bar; the lines below read the row unchecked.
    if (!task) {
        SetShown("TL/task", false);
        return;
    }
    SetText("TL/task/gold", std::to_string(task->gold));
    SetShown("TL/task/ok", tasks.BTaskGet());
    SetShown("TL/task", true);
    SetText("TL/task/name", task->taskname);
    Find<LabelWidget>("TL/task/name").SetColor(tasks.BTaskGet() ? colors::kGreen : colors::kWhite);
    // The shop pointer is for build quests up to and including 105 whose State is not set; quest
    // 106 shows none.
    const bool guide = task->type == ETaskType::Build && tasks.ID <= kLastGuidedQuest && !tasks.State;
    SetShown("BR/Grid/shop/guild", guide);
}

void MainUI::TaskClick() {
    // A tap on a quest whose reward cannot be taken yet ends here, before the sound and the
    // payout.
    if (!TaskManager::Instance().BTaskGet()) return;
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
    TaskManager::Instance().TaskGet();
    if (TopMenuUI::Instance().transform) {
        BurstCoins(kQuestCoins, Child("TL/task"), TopMenuUI::Instance().GoldIcon());
    }
    // Drawn after TaskGet, so the bar follows the state the claim has left behind.
    UpdateTaskUI();
}

void MainUI::AddHeroMsg(const std::shared_ptr<HeroMsgData>& msg) {
    if (!transform || !msg || !msg->heroData) return;
    Node& grid = Child("TL/Grid");
    Node& bubble = Child("TL/item").Clone(grid);
    bubble.SetScale(1);
    mono->AddClick(bubble, [this](Node& go) { MsgItemClick(go); });
    // MsgItemClick parses this name to find the hero's message, so it must remain a plain number.
    bubble.SetName(std::to_string(msg->heroData->UID));
    if (const Ref<Node> model = bubble.Find("model")) HeroListUI::InitHero(msg->heroData, *model);
    RepositionGrid(grid);
    bubble.Show();
}

void MainUI::MsgItemClick(Node& go) {
    const int uid = std::stoi(go.Name());
    auto& list = HeroMsgMnanger::Instance().HeroMsgList;
    for (int i = 0; i < list.Count(); ++i) {
        // Holding a copy of the pointer keeps the message alive while its screen opens: Open is
        // handed the object itself, and the list may drop its entry meanwhile.
        const std::shared_ptr<HeroMsgData> msg = list[i];
        if (!msg->heroData || msg->heroData->UID != uid) continue;
        HeroMsgUI::Instance().Open(*msg);
        // The screen may have changed the list: the message goes wherever it now stands.
        if (const auto at = std::ranges::find(list, msg); at != list.end()) list.erase(at);
        // One tap opens one message. Leaving the loop also means the index is not used again on a
        // list that has just changed.
        break;
    }
    // The tapped bubble goes even when no message matched its hero, so a leftover bubble can be
    // tapped away.
    go.Hide();
    RepositionGrid(Child("TL/Grid"));
}

void MainUI::OpenBag() {
    // A second tap while the bag exists is ignored, so it cannot hide the HUD again.
    if (PanelExists(EUILogicType::BagUI)) return;
    Hide();
    BagUI::Open();
}

// A tap while the shop fades out would revive the dying panel with the HUD hidden behind it, and the HUD would stay
// hidden once the panel went: so that tap is ignored.
void MainUI::OpenShop() {
    if (PanelFadesOut(EUILogicType::BuildUI)) return;
    BuildUI::Open();
    Hide();
}

void MainUI::TujianClick() {
    PanelManager::Instance().CreatePanel(EUILogicType::FarmDataUI);
}

void MainUI::FubenClick() {
    const FubenData& fuben = FubenData::Instance();
    // The list of expeditions opens unless there is both a positive ID and a state other than
    // None. An expedition under way and one with its result ready both lead to the info screen.
    if (fuben.ID <= 0 || fuben.State == EFubenState::None) {
        FubenUI::Instance().Open();
    } else {
        FubenInfoUI::Instance().Open(fuben.ID);
    }
}

// The marker at the top left and the button at the bottom right share one behaviour, so a change
// to FubenClick reaches both.
void MainUI::GaoshibanClick() {
    FubenClick();
}

void MainUI::SetingClick() {
    GameSetUI::Instance().Open();
}

// This handler and those down to FishingClick pass the tap to FarmLogic and touch no HUD state
// themselves.
void MainUI::BianjiDelClick() {
    FarmLogic::Instance().BianjiDelItemClick();
}

void MainUI::PLClick() {
    FarmLogic::Instance().ZhengPL();
}

void MainUI::ChangeClick() {
    FarmLogic::Instance().BianjiItemChangeShow();
}

void MainUI::ZhuaClick() {
    FarmLogic::Instance().ZhuaQiBtnClick();
}

void MainUI::FangxiaClick() {
    FarmLogic::Instance().FangxiaBtnClick();
}

void MainUI::FishingClick() {
    FarmLogic::Instance().FishingClick();
}

void MainUI::UpdateLanguage() {
    if (!transform) return;
    SetText("TR/right/to/Label", Language::GetLanguage(1226));
    SetText("TR/right/bianji/Label2", Language::GetLanguage(1037));
    SetText("TR/right/del/Label", Language::GetLanguage(1096));
    SetText("Right/btn/zhua/Label", Language::GetLanguage(1185));
    SetText("Right/btn/fangxia/Label", Language::GetLanguage(1186));
    SetText("Right/btn/fishing/Label", Language::GetLanguage(1187));
    SetText("TL/task/gold/Label", Language::GetLanguage(1208));
    // Only the x of the reward depends on the language: French puts it at (84, -14), and a
    // language without a case of its own gets (10, -14). The label beneath this node moves along
    // with it.
    float x = 10;
    switch (Language::Type) {
        case Language::kEnglish:
        case Language::kJapanese:
            x = 56;
            break;
        case Language::kKorean:
            x = 24;
            break;
        case Language::kGerman:
            x = 61;
            break;
        case Language::kFrench:
            x = 84;
            break;
        default:
            break;
    }
    Child("TL/task/gold").SetPosition({x, -14});
    SetText("TR/right/change/Label", Language::GetLanguage(1245));
}

void MainUI::BuyMap(int id) {
    Node& marker = Child("TR/map/panel/item").Clone(mapTrans);
    marker.SetName(std::to_string(id));
    marker.SetScale(1);
    // The last two digits of the id are the column and the rest is the row, with cells 21 wide and
    // 18 high going down. Id 305 is column 5, row 3, and lands at (105, -54).
    marker.SetPosition({static_cast<float>(id % 100 * 21), static_cast<float>(-(id / 100) * 18)});
    marker.Show();
}

void MainUI::SetMapState(bool b) {
    SetShown("TR/map", b);
}

void MainUI::OpenMap() {
    MapUI::Instance().Open();
}

void MainUI::PetBtnClick() {
    PetUI::Instance().Open();
}

}  // namespace foothill
