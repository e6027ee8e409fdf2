/*
 * Plays one talk with a figure as a walk along linked table rows. Open stores the figure's id,
 * Awake picks a random first line, and each click on the next button runs ShowTalk, which shows
 * the row of talkid and moves talkid on to its successor. On the last line a figure with a service
 * gets two buttons, handled by FuncClick and Close; for the others one more click ends the talk.
 * Each ending calls FarmLogic's NpcTalkEnd.
 */
#include "screens/more/npc_talk_ui.h"

#include <string>

#include "core/audio_tools.h"
#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/tables/place_records.h"
#include "engine/base/log.h"
#include "screens/more/buy_seed_ui.h"
#include "screens/more/change_ui.h"
#include "screens/more/screen_moves.h"
#include "screens/town/jiaoyi_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "widgets/sprite.h"
#include "widgets/typewriter_widget.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kLeaveText = 1219;
constexpr int kNoService = 0;
constexpr char kClickSound[] = "ui_dianji_soundpkg";

// Values of functype in the figure's table row. The two trades share a button text but stay apart,
// because JiaoyiUI is opened with the functype itself.
enum Service { kLook = 1, kSeeds = 2, kTrade = 3, kTrade2 = 4, kLeave = 5 };

}  // namespace

void NpcTalkUI::Open(int id) {
    NpcID = id;
    PanelManager::Instance().CreatePanel(EUILogicType::NpcTalkUI);
}

int NpcTalkUI::ServiceText(int functype) {
    switch (functype) {
        case kLook:
            return 1215;
        case kSeeds:
            return 1216;
        case kTrade:
        case kTrade2:
            return 1217;
        case kLeave:
            return 1218;
        default:
            return kNoService;
    }
}

void NpcTalkUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/next", &NpcTalkUI::ShowTalk);
    MainUI::Instance().Hide();
    // NpcID must name a row, and its random_talk_list must hold at least two numbers, since both
    // are read directly below.
    nconfig = DataManager::Instance().GetNpcConfig(NpcID);
    Find<Sprite>("info/face").SetSprite(nconfig->face);
    SetText("info/name", Language::GetLanguage(nconfig->nameid));
    const auto& range = nconfig->random_talk_list;
    talkid = BattleFuncion::GetRandom(range[0], range[1]);
    // Hidden before the first ShowTalk, which shows it again at once when the talk has a single
    // line.
    SetShown("info/func", false);
    ShowTalk();
    AudioTools::PlaySound(kClickSound, 1, 1, false);
    SetText("info/func/Button2/Label", Language::GetLanguage(kLeaveText));
}

void NpcTalkUI::ShowTalk() {
    if (talkid == 0) {
        Close();
        return;
    }
    const Row<TalkConfig> talk = DataManager::Instance().GetTalkConfig(talkid);
    if (!talk) {
        Log::Error("GetTalkConfig null id=" + std::to_string(talkid));
        Close();
        return;
    }
    // From here talkid is the line after the one being shown, and 0 means this is the last. The
    // test below relies on that, as does the next click, which closes on 0.
    talkid = talk->nextid;
    SetText("info/info", talk->info);
    auto& typing = Find<TypewriterWidget>("info/info");
    typing.SetFullText(talk->info);
    typing.ResetToBeginning();
    const int service = ServiceText(nconfig->functype);
    if (talkid != 0 || service == kNoService) return;
    SetShown("info/func", true);
    SetShown("info/next", false);
    initFuncClick();
    SetText("info/func/Button/Label", Language::GetLanguage(service));
}

void NpcTalkUI::initFuncClick() {
    OnClick("info/func/Button", &NpcTalkUI::FuncClick);
    OnClick("info/func/Button2", &NpcTalkUI::Close);
}

void NpcTalkUI::FuncClick() {
    const int functype = nconfig->functype;
    if (functype == kLeave) {
        // Leaving is an end of the talk like any other, so the figures and the camera come back too.
        FarmLogic::Instance().NpcTalkEnd();
        CloseUI();
        MainUI::Instance().Show();
        return;
    }
    if (functype == kLook) ChangeUI::Instance().Open(false);
    if (functype == kSeeds) BuySeedUI::Instance().Open();
    if (functype == kTrade || functype == kTrade2) JiaoyiUI::Instance().Open(functype);
    FarmLogic::Instance().NpcTalkEnd();
    ShrinkAway(Child("info"));
    CloseAfter(*this, kCloseDelay);
}

void NpcTalkUI::Close() {
    FarmLogic::Instance().NpcTalkEnd();
    ShrinkAway(Child("info"));
    // The talk ends at once, but the panel lives on for the 0.25 s of the shrink. If it is gone by
    // then, the captured reference is empty and nothing more happens.
    RunOnceAfter(kCloseDelay, [this, panel = gameObject] {
        if (!panel) return;
        CloseUI();
        MainUI::Instance().Show();
    });
}

}  // namespace foothill
