/*
 * Draws the beds of one inn and sells further ones. Open stores the inn before it asks for the
 * panel, because Awake fills the screen from `build`. From then on a per-frame action moves the
 * sleep bars, while BuildUpdateHero and CreateOk change a single bed when a guest comes or goes.
 * Guests are not kept here but read afresh from TownMap, so index i has to mean the same bed in
 * that list and in the node grid.
 */
#include "screens/town/lvguan_build_ui.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/global_function.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/town_records.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kNotEnoughGoldText = 1225;
constexpr char kTemplate[] = "info/hero/hero_base";
constexpr char kGrid[] = "info/hero/Grid";
constexpr float kPortraitScale = 1.2f;
constexpr Vec2 kPortraitAt{0, -40};

// A guest whose sleep has no length yet yields 0, which avoids a division by zero.
float SleepShare(const BuildGuest& guest) {
    return guest.SleepMaxTime > 0 ? guest.SleepCurrentTime / guest.SleepMaxTime : 0;
}

// Portraits are named by their hero's unique id.
bool IsPortrait(const Node& node) {
    const std::string& name = node.Name();
    // The empty check is needed because all_of holds for an empty range. A child named "bar" fails
    // the digit test and survives the clean-up, while "1042" counts as a portrait.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void LvguanBuildUI::Open(std::shared_ptr<BuildItem> b) {
    build = std::move(b);
    PanelManager::Instance().CreatePanel(EUILogicType::LvguanBuildUI);
}

void LvguanBuildUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &LvguanBuildUI::Close);
    if (build && build->buildConfig) {
        SetText("info/build/name", build->buildConfig->name);
        auto& icon = Find<Sprite>("info/build/icon");
        icon.SetSprite(build->buildConfig->showres);
        icon.SnapToNominalSize();
    }
    updateHero();
    mono->UpdateAction = [this] { FollowSleep(); };
    OnClick("info/hero/Grid/add", &LvguanBuildUI::AddBuildWaitHero);
    FollowSleep();
    MainUI::Instance().Hide();
    // All eight slots are bound at once, hidden ones included, so a bed bought later answers taps
    // without further work.
    for (int i = 0; i < kMostBeds; ++i)
        OnClick(std::string(kGrid) + "/" + std::to_string(i), &LvguanBuildUI::heroItemClick);
}

// Awake hid the town HUD; a way of closing that went round this override would leave it hidden.
void LvguanBuildUI::CloseUI() {
    UILogicBase::CloseUI();
    MainUI::Instance().Show();
}

void LvguanBuildUI::Close() {
    CloseUI();
}

bool LvguanBuildUI::Shows(const std::shared_ptr<BuildItem>& b) const {
    // `build` is not cleared on closing, so the transform test is what turns away calls for a
    // closed panel. The test of `b` keeps a null inn from matching an empty `build`.
    return transform && b && b == build;
}

Node& LvguanBuildUI::Bed(int i) const {
    return Child(std::string(kGrid) + "/" + std::to_string(i));
}

void LvguanBuildUI::updateHero() {
    Node& hero_base = Child(kTemplate);
    // The template is switched on while the beds are drawn so that its clones come out visible,
    // then hidden again. A later DrawBed clones it in the hidden state, which is why
    // BuildUpdateHero passes `activate`.
    hero_base.SetActive(true);
    for (int i = 0; i < kMostBeds; ++i) DrawBed(i, false);
    hero_base.SetActive(false);
    ShowNextPrice();
}

// A bed keeps at most one portrait: an earlier guest's is taken away before the new one is drawn.
void LvguanBuildUI::DrawBed(int i, bool activate) {
    Node& bed = Bed(i);
    const int open = build ? build->WaitHeroNum : 0;
    // With WaitHeroNum at 3, beds 0 to 2 are shown and 3 to 7 hidden; without an inn no bed is
    // open.
    bed.SetActive(i < open);
    if (i >= open) return;
    // Hidden before the early return below, so that an empty bed shows no bar from its last guest.
    bed.Child("bar").SetActive(false);
    for (const Ref<Node>& old : bed.LivingChildren()) {
        if (IsPortrait(*old)) old->Destroy();
    }
    const std::vector<BuildGuest> beds = TownMap::Current().WaitHeroes(*build);
    // A list shorter than the bed count and an entry without a hero both mean an empty bed.
    if (i >= static_cast<int>(beds.size()) || !beds[i].heroData) return;
    const BuildGuest& guest = beds[i];
    Node& portrait = Child(kTemplate).Clone(bed);
    portrait.SetScale(kPortraitScale);
    portrait.SetPosition(kPortraitAt);
    // CreateOk finds the portrait by this name, and the next drawing of the bed recognises it by
    // its digits.
    portrait.SetName(std::to_string(guest.heroData->UID));
    if (activate) portrait.SetActive(true);
    HeroListUI::InitHero(guest.heroData, portrait);
    Node& bar = bed.Child("bar");
    bar.SetActive(true);
    bar.Get<ProgressBar>().SetValue(SleepShare(guest));
    SetLabelText(bar.Child("gold"), Function::GetNumShowStr(guest.heroData->Gold));
}

void LvguanBuildUI::ShowNextPrice() {
    // The price grows with the beds already open: at 3 the next costs 3000. At 8 the button goes,
    // and a missing inn counts as full for the same effect.
    const int open = build ? build->WaitHeroNum : kMostBeds;
    const bool more = open < kMostBeds;
    SetShown("info/hero/Grid/add", more);
    if (more) SetText("info/hero/Grid/add/gold", std::to_string(open * kBedPrice));
}

void LvguanBuildUI::FollowSleep() {
    if (!build) return;
    const std::vector<BuildGuest> beds = TownMap::Current().WaitHeroes(*build);
    for (int i = 0; i < static_cast<int>(beds.size()) && i < kMostBeds; ++i) {
        if (!beds[i].heroData) continue;
        if (const Ref<ProgressBar> bar = TryFind<ProgressBar>(std::string(kGrid) + "/" + std::to_string(i) + "/bar")) {
            bar->SetValue(SleepShare(beds[i]));
        }
    }
}

void LvguanBuildUI::BuildUpdateHero(const std::shared_ptr<BuildItem>& b, int i) {
    if (!Shows(b) || i < 0 || i >= kMostBeds) return;
    DrawBed(i, true);
}

void LvguanBuildUI::CreateOk(const std::shared_ptr<BuildItem>& b, const std::shared_ptr<HeroData>& hero,
                             int heroindex) {
    if (!Shows(b) || !hero || heroindex < 0 || heroindex >= kMostBeds) return;
    Node& bed = Bed(heroindex);
    // The coins fly to the top menu's gold icon, so they are left out while that menu is not
    // built.
    if (TopMenuUI::Instance().transform) {
        BurstCoins(kCoins, bed, TopMenuUI::Instance().GoldIcon(), kCoinSpread, kCoinPause);
    }
    bed.Child("bar").SetActive(false);
    // The portrait is only animated here, not destroyed; whatever is left of it goes when DrawBed
    // next draws this bed.
    const Ref<Node> portrait = bed.Find(std::to_string(hero->UID));
    if (!portrait) return;
    if (const Ref<TweenScale> leave = portrait->TryGet<TweenScale>()) {
        leave->ResetToBeginning();
        leave->PlayForward();
    }
    if (const Ref<Node> effect = portrait->Find("eff")) effect->SetActive(false);
}

// The slot's name is the bed's index.
void LvguanBuildUI::heroItemClick(Node& go) {
    if (!build) return;
    // std::stoi throws on a name that is not a number, so this handler may be bound only to the
    // slots named "0" to "7".
    const int i = std::stoi(go.Name());
    const std::vector<BuildGuest> beds = TownMap::Current().WaitHeroes(*build);
    if (i < static_cast<int>(beds.size()) && beds[i].heroData) HeroInfoUI::Instance().Open(beds[i].heroData);
}

// The town's experience comes first, so a level it brings arrives during the purchase.
void LvguanBuildUI::AddBuildWaitHero() {
    if (!build || build->WaitHeroNum > kMostBeds - 1) return;
    const int price = build->WaitHeroNum * kBedPrice;
    if (GameData::Instance().GetGold() < price) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    FarmData::Instance().AddExp(FarmLogic::Instance().AddWaitHeroAddExp);
    GameData::Instance().UseGold(price);
    build->WaitHeroNum += 1;
    // The count has already risen, so the new bed is one below it: going from 3 to 4 opens bed 3,
    // and ShowNextPrice then asks 4000.
    Node& bed = Bed(build->WaitHeroNum - 1);
    bed.SetActive(true);
    bed.Child("bar").SetActive(false);
    ShowNextPrice();
    RepositionGrid(Child(kGrid));
}

}  // namespace foothill
