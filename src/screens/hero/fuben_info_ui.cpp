/*
 * Runs one stage's expedition from notice to reward. The progress lives in FubenData, not in the
 * panel: publishing takes the bounty and moves None to Recruiting, departure moves it to UnderWay,
 * and the end of the time to ResultReady. Awake redraws from that state, so the panel can be
 * closed and opened again midway. The slots share an index across teamList, HeroState and the
 * nodes under "info/team". Cancelling refunds the bounty, and confirming the result hands out any
 * rewards and clears the expedition.
 */
#include "screens/hero/fuben_info_ui.h"

#include <string>

#include "core/global_function.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/hero_records.h"
#include "data/tables/item_records.h"
#include "engine/platform/clock.h"
#include "screens/hero/fuben_ui.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/hero.h"
#include "units/hero_ani_mono.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

// The hero of that unique id walking in the town, when there is one, goes back to idling.
void SetHeroIdle(int uid) {
    // A hero who is not in the town right now has nothing to reset.
    if (const auto hero = FarmLogic::Instance().GetHero(uid)) hero->ChangeState(EAIState_idle);
}

constexpr int kLevelText = 1165;
constexpr int kNotEnoughGoldText = 1225;
constexpr char kLevelLine[] = "难度等级：";
// The text names the number 3 itself, so it must change together with kLeastParty.
constexpr char kTooFewText[] = "最少同意3名勇者才能出发";
constexpr char kDepartedText[] = "探索队伍已出发";
constexpr char kDeadText[] = "已阵亡";
constexpr char kGoldenBox[] = "box2";
constexpr char kPortrait[] = "hero";
constexpr float kPortraitScale = 1.2f;
constexpr Vec2 kPortraitAt{0, -40};

FubenData& Expedition() {
    return FubenData::Instance();
}

int Now() {
    return GameData::GetCurrentSecond();
}

}  // namespace

void FubenInfoUI::Open(int id) {
    ID = id;
    PanelManager::Instance().CreatePanel(EUILogicType::FubenInfoUI);
}

void FubenInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &FubenInfoUI::Close);
    // ShowStage comes first: it loads sc, which the countdown needs, and may turn an expedition
    // that has run out into ResultReady, which the panels, the slots and the branch below must
    // already see.
    ShowStage();
    ShowPanels();
    SetShown("TipPanel", false);
    OnClick("info/tip", &FubenInfoUI::ShowTip);
    OnClick("TipPanel/bg", &FubenInfoUI::HideTip);
    InitHero();
    BindSlots();
    // The comparison relies on the order of the enum's values, as does the one in DrawSlot.
    if (Expedition().State >= EFubenState::ResultReady) {
        ShowResult();
    } else if (Expedition().State == EFubenState::UnderWay) {
        StartCountDown();
    }
}

void FubenInfoUI::ShowStage() {
    FubenData& expedition = Expedition();
    sc = DataManager::Instance().GetSceneConfig(ID);
    // The stage's values are copied before the time check, so FubenData already holds them if
    // CalculateResult runs below.
    expedition.HardLevel = sc->level;
    expedition.MiniLevel = sc->minilevel;
    expedition.MiniGold = sc->minigold;
    expedition.UseTime = sc->usetime;
    SetText("info/name", sc->name);
    // Covers time that ran out while the notice was closed. With a usetime of 600 the result is
    // worked out here from 601 seconds on; at exactly 600 the countdown starts at zero and ends in
    // its first frames.
    if (expedition.State == EFubenState::UnderWay && Now() - expedition.StartTime > sc->usetime) {
        expedition.CalculateResult();
        expedition.State = EFubenState::ResultReady;
    }
    SetShown("info/name/item/box", sc->box == 1);
    if (sc->box == 1 && ID >= kGoldenBoxStage) Find<Sprite>("info/name/item/box").SetSprite(kGoldenBox);
    SetText("info/nandu", kLevelLine + std::to_string(sc->level));
    goldLabel = Find<LabelWidget>("info/xs/num");
    ShowBounty();
}

// Panel 0 belongs to None, 1 to Recruiting and 2 to UnderWay. Panels 3 and 4 stay hidden here, as
// ShowResult picks between them.
void FubenInfoUI::ShowPanels() {
    const EFubenState state = Expedition().State;
    for (int panel = 0; panel <= 4; ++panel) SetShown("info/" + std::to_string(panel), false);
    OnClick("info/xs/dec", &FubenInfoUI::goldDec);
    OnClick("info/xs/add", &FubenInfoUI::goldAdd);
    if (state == EFubenState::None) {
        SetShown("info/0", true);
    } else {
        // Once published, the bounty has been paid and canClick refunds XSGold, so the amount must
        // not change any more.
        SetShown("info/xs/dec", false);
        SetShown("info/xs/add", false);
    }
    OnClick("info/0/ok", &FubenInfoUI::fabuClick);
    OnClick("info/1/ok", &FubenInfoUI::chufaClick);
    OnClick("info/1/can", &FubenInfoUI::canClick);
    SetShown("info/1", state == EFubenState::Recruiting);
    SetShown("info/2", state == EFubenState::UnderWay);
}

void FubenInfoUI::BindSlots() {
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        const std::string slot = "info/team/" + std::to_string(i);
        OnClick(slot, &FubenInfoUI::HeroClick);
        OnClick(slot + "/t/tongyi", &FubenInfoUI::HeroTongyi);
        OnClick(slot + "/t/x", &FubenInfoUI::HeroJujue);
    }
}

Node& FubenInfoUI::Slot(int i) const {
    return Child("info/team/" + std::to_string(i));
}

// The buttons lie in "info/team/<i>/t", so the slot is their grandparent.
int FubenInfoUI::SlotOf(Node& button) {
    return std::stoi(button.Parent()->Parent()->Name());
}

void FubenInfoUI::InitHero() {
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        const auto& hero = Expedition().teamList[i];
        // A hero with no health is drawn with the animation disabled. For an empty slot the flag
        // does not matter, since DrawSlot returns before using it.
        DrawSlot(i, !hero || hero->HP != 0);
    }
    // The node is the template that DrawSlot clones, so it is hidden rather than destroyed;
    // UpdateHero still needs it later.
    SetShown("info/hero_base", false);
}

// The slot is drawn from teamList, so the hero must be entered there before this call.
void FubenInfoUI::UpdateHero(int i) {
    if (!gameObject) return;
    DrawSlot(i, true);
}

// Each drawing takes away the portraits that the slot already has, so that a slot never shows two.
void FubenInfoUI::DrawSlot(int i, bool animated) {
    Node& slot = Slot(i);
    const std::shared_ptr<HeroData> hero = Expedition().teamList[i];
    Node& contents = slot.Child("t");
    if (!hero) {
        contents.SetActive(false);
        return;
    }
    for (const Ref<Node>& old : slot.LivingChildren()) {
        if (old->Name() == kPortrait) old->Destroy();
    }
    Node& portrait = Child("info/hero_base").Clone(slot);
    // The name is how DrawSlot and EmptySlot find the portrait among the slot's children.
    portrait.SetName(kPortrait);
    portrait.SetScale(kPortraitScale);
    portrait.SetPosition(kPortraitAt);
    // The clone is switched on explicitly because the template is hidden after the first drawing.
    portrait.SetActive(true);
    auto& animation = portrait.GetOrAdd<HeroAniMono>();
    animation.Init(hero.get());
    animation.SetEnabled(animated);
    SetLabelText(contents.Child("level"), Language::GetLanguage(kLevelText) + ":" + std::to_string(hero->Level));
    contents.SetActive(true);
    // Before departure exactly one button shows: "tongyi" for a hero not yet accepted, "x" for an
    // accepted one. From UnderWay on both are hidden.
    const bool settled = Expedition().State >= EFubenState::UnderWay;
    const bool accepted = Expedition().HeroState[i] == FubenData::kAccepted;
    contents.Child("tongyi").SetActive(!settled && !accepted);
    contents.Child("x").SetActive(!settled && accepted);
}

// Clears the portrait and the team entry but not HeroState, which is left to the caller. Anything
// needed from the hero must be read first.
void FubenInfoUI::EmptySlot(int i) {
    Node& slot = Slot(i);
    slot.Child("t").SetActive(false);
    for (const Ref<Node>& old : slot.LivingChildren()) {
        if (old->Name() == kPortrait) old->Destroy();
    }
    Expedition().teamList[i] = nullptr;
}

void FubenInfoUI::ShowBounty() {
    if (goldLabel) goldLabel->SetText(Function::GetNumShowStr(Expedition().XSGold));
}

void FubenInfoUI::goldDec() {
    int& bounty = Expedition().XSGold;
    bounty -= kBountyStep;
    // The bounty stays within 100 to 9900 in steps of 100. An uneven amount snaps to the limit:
    // 150 less 100 would be 50 and becomes 100.
    if (bounty < kLeastBounty) bounty = kLeastBounty;
    ShowBounty();
}

void FubenInfoUI::goldAdd() {
    int& bounty = Expedition().XSGold;
    bounty += kBountyStep;
    if (bounty > kMostBounty) bounty = kMostBounty;
    ShowBounty();
}

// Having exactly the bounty is enough. The gold is taken here, before any hero joins, and comes
// back through canClick.
void FubenInfoUI::fabuClick() {
    FubenData& expedition = Expedition();
    if (GameData::Instance().GetGold() < expedition.XSGold) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    expedition.ID = ID;
    GameData::Instance().UseGold(expedition.XSGold);
    expedition.State = EFubenState::Recruiting;
    SetShown("info/1", true);
    SetShown("info/0", false);
    SetShown("info/xs/dec", false);
    SetShown("info/xs/add", false);
    // CloseUI is used instead of the list's own Close, which would also bring the town HUD back
    // while this notice is still open.
    if (FubenUI::Instance().gameObject) FubenUI::Instance().CloseUI();
}

void FubenInfoUI::HeroTongyi(Node& go) {
    const int i = SlotOf(go);
    if (!Expedition().teamList[i]) return;
    Expedition().HeroState[i] = FubenData::kAccepted;
    Slot(i).Child("t/tongyi").SetActive(false);
    Slot(i).Child("t/x").SetActive(true);
}

void FubenInfoUI::HeroJujue(Node& go) {
    const int i = SlotOf(go);
    // The shared pointer is copied, so the hero stays valid when EmptySlot clears the team entry.
    const std::shared_ptr<HeroData> hero = Expedition().teamList[i];
    if (!hero) return;
    SetHeroIdle(hero->UID);
    Expedition().HeroState[i] = FubenData::kNotAccepted;
    hero->BJujue = 1;
    EmptySlot(i);
}

void FubenInfoUI::HeroClick(Node& go) {
    const std::shared_ptr<HeroData> hero = Expedition().teamList[std::stoi(go.Name())];
    if (!hero) return;
    // Health below 1 counts as dead here and in ShowResult, and a dead hero's details are not
    // opened.
    if (hero->HP < 1) {
        PopWordUI::Instance().Pop(kDeadText, 0);
        return;
    }
    HeroInfoUI::Instance().Open(hero);
}

void FubenInfoUI::chufaClick() {
    FubenData& expedition = Expedition();
    int accepted = 0;
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        // An entry counts when the slot holds a hero and that hero was accepted, so three filled
        // slots with two accepted are still too few.
        if (expedition.teamList[i] && expedition.HeroState[i] == FubenData::kAccepted) ++accepted;
    }
    if (accepted < kLeastParty) {
        PopWordUI::Instance().Pop(kTooFewText, 0);
        return;
    }
    // StartTime must be set before StartCountDown, which works out the remaining time from it.
    expedition.StartTime = Now();
    expedition.State = EFubenState::UnderWay;
    StartCountDown();
    SetShown("info/1", false);
    SetShown("info/2", true);
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        if (!expedition.teamList[i]) continue;
        if (expedition.HeroState[i] == FubenData::kAccepted) {
            Slot(i).Child("t/x").SetActive(false);
        } else {
            // Heroes who were not accepted leave the team, so from departure on teamList holds the
            // travellers alone.
            EmptySlot(i);
        }
    }
    PopWordUI::Instance().Pop(kDepartedText, 0);
    Close();
}

void FubenInfoUI::canClick() {
    FubenData& expedition = Expedition();
    expedition.State = EFubenState::None;
    SetShown("info/0", true);
    SetShown("info/1", false);
    // The refund reads XSGold, so it comes before Clear2 at the end.
    GameData::Instance().AddGold(expedition.XSGold);
    SetShown("info/xs/dec", true);
    SetShown("info/xs/add", true);
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        // The hero is sent back to idling before EmptySlot, which drops the entry that holds the
        // uid.
        if (const auto& hero = expedition.teamList[i]) SetHeroIdle(hero->UID);
        EmptySlot(i);
        expedition.HeroState[i] = FubenData::kNotAccepted;
    }
    expedition.Clear2();
}

void FubenInfoUI::StartCountDown() {
    // The remaining time is derived from the stored start: usetime 600, started at 1000 and now
    // 1240 leaves 360 seconds. Reopening the notice therefore does not restart the wait.
    EndTime = static_cast<float>(sc->usetime + Expedition().StartTime - Now());
    mono->UpdateAction = [this] { CountDown(); };
}

void FubenInfoUI::CountDown() {
    FubenData& expedition = Expedition();
    if (expedition.State != EFubenState::UnderWay) return;
    EndTime -= Clock::Delta();
    if (EndTime >= 0) return;
    // The update is taken off before the result is worked out, so this countdown finishes once.
    mono->UpdateAction = nullptr;
    expedition.CalculateResult();
    expedition.State = EFubenState::ResultReady;
    ShowResult();
}

void FubenInfoUI::ShowResult() {
    FubenData& expedition = Expedition();
    int& passed = GameData::Instance().FubenID;
    if (passed < ID) passed = ID;
    SetShown("info/xs", false);
    SetShown("info/2", false);
    for (int i = 0; i < FubenData::kTeamSize; ++i) {
        const auto& hero = expedition.teamList[i];
        if (hero && hero->HP < 1) Slot(i).Child("t/siwang").SetActive(true);
    }
    const bool success = expedition.Result == FubenData::kSuccess;
    SetShown(success ? "info/4" : "info/3", true);
    OnClick(success ? "info/4/ok" : "info/3/ok", &FubenInfoUI::ResultOK);
    // The reward rows lie in panel 4, so after a failure they are filled but stay unseen. An id
    // without a weapon config leaves the icon as it is.
    for (int q = 0; q < FubenData::kRewardCount; ++q) {
        const std::string row = "info/4/Grid/" + std::to_string(q);
        if (const auto weapon = DataManager::Instance().GetWeaponConfig(expedition.ResultID[q])) {
            Find<Sprite>(row + "/icon").SetSprite(weapon->res);
        }
        SetText(row + "/Label", "x" + std::to_string(expedition.ResultNum[q]));
    }
}

// Rewards are added before Clear, as they are read from the expedition. Until this button is
// pressed the state stays ResultReady, so closing the notice another way shows the result again at
// the next opening.
void FubenInfoUI::ResultOK() {
    FubenData& expedition = Expedition();
    if (expedition.Result == FubenData::kSuccess) {
        for (int q = 0; q < FubenData::kRewardCount; ++q) {
            GameData::Instance().AddItem(expedition.ResultID[q], expedition.ResultNum[q]);
        }
    }
    // The marker belongs to the town HUD, which is not there in every map mode.
    if (MainUI::Instance().transform) MainUI::Instance().SetGaoshiban(false);
    expedition.Clear();
    Close();
}

void FubenInfoUI::ShowTip() {
    PanelManager::Instance().ShowObjWithEff(Child("TipPanel"));
}

void FubenInfoUI::HideTip() {
    PanelManager::Instance().HideObjWithEff(Child("TipPanel"));
}

void FubenInfoUI::Close() {
    // The countdown stops with the panel but the expedition goes on: Awake resumes it from
    // StartTime, or shows the result if the time has passed.
    mono->UpdateAction = nullptr;
    MainUI::Instance().Show();
    CloseUI();
}

}  // namespace foothill
