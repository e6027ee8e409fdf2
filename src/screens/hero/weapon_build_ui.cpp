/*
 * Runs the panel of one shop building and charges gold for its upgrades. `Open` stores the
 * building before the panel is created, because `Awake` reads it to draw the queue, the production
 * lines and the piece in work. From then on `DrawProduction` runs as the update action and
 * compares `lastCreateID` with the building's `CreateID`, so the product is redrawn on a change
 * while the bar follows the time. News of the building comes in through `BuildUpdateHero` and
 * `CreateOk`, which ignore buildings other than the one shown. Rows and slots are named by index,
 * and click handlers turn that name back into a number.
 */
#include "screens/hero/weapon_build_ui.h"

#include <string>

#include "core/global_function.h"
#include "data/data_manager.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/item_records.h"
#include "data/tables/town_records.h"
#include "screens/hero/hero_icon.h"
#include "screens/hero/hero_info_ui.h"
#include "screens/hero/item_info_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/hero_ani_mono.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kLevelText = 1165;
constexpr int kNotEnoughGoldText = 1225;
constexpr char kTemplate[] = "info/hero/hero_base";
constexpr char kHeroGrid[] = "info/hero/Grid";
constexpr char kLines[] = "info/createlist/SV/Grid";
constexpr char kLineItem[] = "info/createlist/item";
constexpr char kIcon[] = "info/item/icon";
constexpr char kMarker[] = "info/hero/Grid/tip";
constexpr char kPortrait[] = "hero";
constexpr float kPortraitScale = 1.2f;
constexpr Vec2 kPortraitAt{0, -40};
constexpr float kIconMagnification = 2;
// Weapons held in a hand; a sale of one shows it in the buyer's hand at once.
constexpr int kLastHeldSubtype = 10;

// The shops whose captions name what they make.
const char* Caption(int buildId) {
    switch (buildId) {
        case 608:
            return "可制作药水：";
        case 609:
            return "可治疗状态：";
        case 611:
            return "可制作食物：";
        default:
            return nullptr;
    }
}

// The picture at twice its atlas size; a picture that the atlas lacks leaves the size as it was.
void ShowDoubledIfFound(Sprite& sprite, const std::string& res) {
    // The sprite has to be set first, since `Found` and `NominalSize` answer for the picture now
    // set; a 40 by 30 picture is then shown at 80 by 60.
    sprite.SetSprite(res);
    if (sprite.Found()) sprite.SetSize(sprite.NominalSize() * kIconMagnification);
}

// Rewinds before playing, so a tween that has already run to its end starts over. A missing tween
// is accepted, which lets callers pass the result of `TryGet` directly.
void Replay(const Ref<Tween>& tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

}  // namespace

void WeaponBuildUI::Open(std::shared_ptr<BuildItem> b) {
    build = std::move(b);
    PanelManager::Instance().CreatePanel(EUILogicType::WeaponBuildUI);
}

void WeaponBuildUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &WeaponBuildUI::Close);
    if (!build) return;
    SetText("info/build/name", build->buildConfig->name);
    auto& picture = Find<Sprite>("info/build/icon");
    picture.SetSprite(build->buildConfig->showres);
    picture.SnapToNominalSize();
    // Zero stands for nothing drawn yet: it differs both from the -1 of the idle view and from a
    // real id, so the first `DrawProduction` sets up one view or the other.
    lastCreateID = 0;
    updateHero();
    mono->UpdateAction = [this] { DrawProduction(); };
    slider = Find<ProgressBar>("info/item/Slider");
    OnClick("info/item/up", &WeaponBuildUI::AddCreateTime);
    flyIcon = Find<Sprite>("info/flyicon");
    // The flying icon stays transparent until `FlyToHero` replays its alpha tween.
    flyIcon->SetAlpha(0);
    PlaceIcon();
    OnClick("info/hero/Grid/add", &WeaponBuildUI::AddBuildWaitHero);
    InitCreateList();
    DrawProduction();
    OnClick("info/item/bg", &WeaponBuildUI::ProductClick);
    for (int n = 0; n < kTappableSlots; ++n)
        OnClick(std::string(kHeroGrid) + "/" + std::to_string(n), &WeaponBuildUI::heroItemClick);
    ShowCaption();
    MainUI::Instance().Hide();
    for (int n = 0; n < kMaterialSlots; ++n)
        OnClick("info/item/Grid/" + std::to_string(n), &WeaponBuildUI::MetialClick);
}

void WeaponBuildUI::CloseUI() {
    UILogicBase::CloseUI();
    // Brings back the main screen that `Awake` hid.
    MainUI::Instance().Show();
}

void WeaponBuildUI::Close() {
    CloseUI();
}

bool WeaponBuildUI::Shows(const std::shared_ptr<BuildItem>& b) const {
    // The building is matched by pointer, not by `ID`. A null `b` is turned down first, as it
    // would otherwise equal an unset `build`, and without `transform` there are no nodes to draw
    // on.
    return transform && b && b == build;
}

std::vector<BuildGuest> WeaponBuildUI::Queue() const {
    return build ? TownMap::Current().WaitHeroes(*build) : std::vector<BuildGuest>{};
}

Node& WeaponBuildUI::Slot(int n) const {
    return Child(std::string(kHeroGrid) + "/" + std::to_string(n));
}

void WeaponBuildUI::PlaceIcon() {
    const int id = build->ID;
    if (id == 606 || id == 607 || id == 608) {
        Child(kIcon).SetPosition({0, -5});
    } else if (id == 609 || id == 611) {
        Child(kIcon).SetPosition({0, 0});
    }
}

void WeaponBuildUI::ShowCaption() {
    if (const char* caption = Caption(build->ID)) SetText("info/createlist/tip", caption);
}

void WeaponBuildUI::BuildUpdateHero(const std::shared_ptr<BuildItem>& b) {
    if (Shows(b)) updateHero();
}

void WeaponBuildUI::updateHero() {
    Node& hero_base = Child(kTemplate);
    hero_base.SetActive(true);
    const std::vector<BuildGuest> queue = Queue();
    // Goes over all six slots, not just the open ones, so that those beyond `WaitHeroNum` get
    // hidden. With 3 open and 2 heroes waiting, slots 0 and 1 get a portrait, slot 2 stays empty
    // and 3 to 5 are hidden.
    for (int n = 0; n < kHeroSlots; ++n) {
        Node& slot = Slot(n);
        slot.SetActive(false);
        if (n < build->WaitHeroNum) {
            slot.SetActive(true);
            slot.Child("gold").SetActive(false);
            // Every portrait goes, also one drawn earlier in this frame, so that a slot never shows two.
            for (const Ref<Node>& old : slot.LivingChildren()) {
                if (old->Name() == kPortrait) old->Destroy();
            }
        }
        if (n < static_cast<int>(queue.size()) && queue[n].heroData) DrawPortrait(slot, queue[n]);
    }
    hero_base.SetActive(false);
    const bool more = build->WaitHeroNum < build->WaitHeroMaxNum;
    SetShown("info/hero/Grid/add", more);
    // The next slot costs 1000 gold per slot already open: with 3 open the button shows 3000.
    // `AddBuildWaitHero` charges by the same formula, so the two must change together.
    if (more) SetText("info/hero/Grid/add/gold", std::to_string(build->WaitHeroNum * kSlotPrice));
}

// Expects the template to be active and the slot's old portrait to be gone, as `updateHero`
// arranges. The name given to the copy is what lets the next redraw and `CreateOk` find it.
void WeaponBuildUI::DrawPortrait(Node& slot, const BuildGuest& guest) {
    Node& portrait = Child(kTemplate).Clone(slot);
    portrait.SetScale(kPortraitScale);
    portrait.SetPosition(kPortraitAt);
    portrait.SetName(kPortrait);
    InitHero(portrait, guest.heroData.get());
    Node& gold = slot.Child("gold");
    gold.SetActive(true);
    SetLabelText(gold, Function::GetNumShowStr(guest.heroData->Gold));
}

// Reuses the animation component if the node already has one, so `CreateOk` can call this again on
// a drawn portrait to refresh it.
void WeaponBuildUI::InitHero(Node& go, const HeroData* hero) {
    go.GetOrAdd<HeroAniMono>().Init(hero);
}

void WeaponBuildUI::InitCreateList() {
    Node& item = Child(kLineItem);
    Node& grid = Child(kLines);
    item.SetActive(true);
    ClearGrid(grid, &item);
    const auto lines = DataManager::Instance().GetCreateConfig(build->ID);
    if (lines) {
        for (std::size_t i = 0; i < lines->line1_id.size(); ++i) {
            // A line without a left good is skipped but still uses up its index, so row names
            // follow table positions, not places in the grid: left ids of 101, 0 and 103 give rows
            // named 0 and 2.
            if (lines->line1_id[i] > 0) AddLine(grid, item, static_cast<int>(i));
        }
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

void WeaponBuildUI::AddLine(Node& grid, Node& item, int i) {
    const auto lines = DataManager::Instance().GetCreateConfig(build->ID);
    const int left = lines->line1_id[i];
    const int right = Entry(lines->line2_id, i);
    Node& row = item.Clone(grid);
    row.SetName(std::to_string(i));
    row.SetScale(1);
    const auto leftGood = DataManager::Instance().GetWeaponConfig(left);
    ShowDoubledIfFound(row.Get<Sprite>("left"), leftGood ? leftGood->res : "");
    mono->AddClick(row.Child("left"), [this](Node& go) { LeftClick(go); });
    if (right < 1) {
        row.Child("left").SetPosition({0, 0});
        row.Child("right").SetActive(false);
    } else {
        const auto rightGood = DataManager::Instance().GetWeaponConfig(right);
        ShowDoubledIfFound(row.Get<Sprite>("right"), rightGood ? rightGood->res : "");
        mono->AddClick(row.Child("right"), [this](Node& go) { RightClick(go); });
    }
    const bool open = i < build->Level;
    row.Child("mask").SetActive(!open);
    Node& up = row.Child("up");
    up.SetActive(false);
    if (!open) {
        mono->AddClick(up, [this](Node& go) { CreateUnLockClick(go); });
        up.SetActive(i == build->Level);
        SetLabelText(up.Child("gold"), std::to_string(i * kLinePrice));
    }
    std::string level;
    if (right != 0) level = Language::GetLanguage(kLevelText) + ":" + std::to_string(i == 0 ? 1 : i * kLevelsPerLine);
    SetLabelText(row.Child("level"), level);
}

// The buttons lie in the line's row, which is named by the line's index.
int WeaponBuildUI::LineGood(Node& button, bool left) const {
    const auto lines = DataManager::Instance().GetCreateConfig(build->ID);
    if (!lines) return 0;
    const auto i = static_cast<std::size_t>(std::stoi(button.Parent()->Name()));
    return Entry(left ? lines->line1_id : lines->line2_id, i);
}

void WeaponBuildUI::LeftClick(Node& go) {
    if (const int id = LineGood(go, true); id > 0) ItemInfoUI::Instance().Open(id);
}

void WeaponBuildUI::RightClick(Node& go) {
    if (const int id = LineGood(go, false); id > 0) ItemInfoUI::Instance().Open(id);
}

void WeaponBuildUI::CreateUnLockClick(Node& go) {
    Node& row = *go.Parent();
    const int a = std::stoi(row.Name());
    if (GameData::Instance().GetGold() < a * kLinePrice) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    GameData::Instance().UseGold(a * kLinePrice);
    // Hiding the button keeps the line from being bought twice; raising `Level` makes the change
    // hold when `InitCreateList` next builds the rows.
    row.Child("up").SetActive(false);
    row.Child("mask").SetActive(false);
    build->Level += 1;
    // There may be no next row, either at the end of the table or where a line without a left good
    // was skipped.
    if (const Ref<Node> next = Child(kLines).Find(std::to_string(a + 1))) next->Child("up").SetActive(true);
}

// With 3 slots open this charges 3000, raises the count to 4, shows slot 3 and offers the next for
// 4000, or hides the button once the maximum is reached.
void WeaponBuildUI::AddBuildWaitHero() {
    if (build->WaitHeroNum >= build->WaitHeroMaxNum) return;
    const int price = build->WaitHeroNum * kSlotPrice;
    if (GameData::Instance().GetGold() < price) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    FarmData::Instance().AddExp(FarmLogic::Instance().AddWaitHeroAddExp);
    GameData::Instance().UseGold(price);
    build->WaitHeroNum += 1;
    Node& slot = Slot(build->WaitHeroNum - 1);
    slot.SetActive(true);
    slot.Child("gold").SetActive(false);
    if (build->WaitHeroNum < build->WaitHeroMaxNum) {
        SetText("info/hero/Grid/add/gold", std::to_string(build->WaitHeroNum * kSlotPrice));
    } else {
        SetShown("info/hero/Grid/add", false);
    }
    RepositionGrid(Child(kHeroGrid));
}

void WeaponBuildUI::DrawProduction() {
    if (!build) return;
    // The marker takes no cell of the grid: it stays over the first slot, the hero being served.
    Child(kMarker).SetPosition(Slot(0).Position());
    // A piece without a waiting hero counts as idle too. The -1 makes the idle view be set once
    // rather than on every update, and makes the product be drawn anew when work resumes, even if
    // it is the same one.
    if (build->CreateID <= 0 || Queue().empty()) {
        if (lastCreateID >= 0) {
            lastCreateID = -1;
            SetShown("info/item", false);
            SetShown("info/nullitemtip", true);
            SetShown("info/hero/Grid/tip/jiantou", false);
        }
        return;
    }
    if (build->CreateID != lastCreateID) {
        lastCreateID = build->CreateID;
        ShowProduct();
    }
    // A time of 3 out of 12 gives 0.25; a maximum of 0 gives an empty bar instead of a division by
    // zero.
    const float share = build->CreateMaxTime > 0 ? build->CurrentCreateTime / build->CreateMaxTime : 0;
    slider->SetValue(share);
}

// Lists shorter than the three slots leave the missing ones empty.
void WeaponBuildUI::ShowProduct() {
    SetShown("info/item", true);
    SetShown("info/nullitemtip", false);
    const auto wc = DataManager::Instance().GetWeaponConfig(lastCreateID);
    if (!wc) return;
    if (!wc->res.empty()) ShowDoubledIfFound(Find<Sprite>(kIcon), wc->res);
    bool anyMaterial = false;
    for (int n = 0; n < kMaterialSlots; ++n) {
        const std::string slot = "info/item/Grid/" + std::to_string(n);
        const int id = Entry(wc->material_id, n);
        const int num = Entry(wc->material_num, n);
        // A material needs both an id and an amount, so a slot lacking either is hidden;
        // `MetialClick` applies the same test before it opens anything.
        const bool shown = id >= 1 && num >= 1;
        SetShown(slot, shown);
        if (!shown) continue;
        anyMaterial = true;
        SetText(slot + "/Label", "x" + std::to_string(num));
        const auto material = DataManager::Instance().GetWeaponConfig(id);
        Find<Sprite>(slot + "/icon").SetSprite(material ? material->res : "");
    }
    SetShown("info/item/Grid", anyMaterial);
    if (anyMaterial) RepositionGrid(Child("info/item/Grid"));
    SetText("info/item/name", wc->name);
    SetText("info/item/gold", std::to_string(wc->gold));
    SetShown("info/hero/Grid/tip/jiantou", true);
}

void WeaponBuildUI::AddCreateTime() {
    if (build) build->CurrentCreateTime += kHurryStep;
}

void WeaponBuildUI::MetialClick(Node& go) {
    if (lastCreateID <= 0) return;
    const auto wc = DataManager::Instance().GetWeaponConfig(lastCreateID);
    if (!wc) return;
    const auto n = static_cast<std::size_t>(std::stoi(go.Name()));
    const int id = Entry(wc->material_id, n);
    if (Entry(wc->material_num, n) >= 1 && id > 0) ItemInfoUI::Instance().Open(id);
}

void WeaponBuildUI::ProductClick() {
    if (lastCreateID > 0) ItemInfoUI::Instance().Open(lastCreateID);
}

void WeaponBuildUI::heroItemClick(Node& go) {
    const int n = std::stoi(go.Name());
    // The queue is read at the moment of the click, since it may have changed after the portraits
    // were drawn; an empty slot opens nothing.
    const std::vector<BuildGuest> queue = Queue();
    if (n < static_cast<int>(queue.size()) && queue[n].heroData) HeroInfoUI::Instance().Open(queue[n].heroData);
}

void WeaponBuildUI::CreateOk(const std::shared_ptr<BuildItem>& b, int wcId, int heroindex, bool bleave) {
    if (!Shows(b) || heroindex < 0 || heroindex >= kHeroSlots) return;
    Node& slot = Slot(heroindex);
    if (TopMenuUI::Instance().transform) {
        BurstCoins(kSaleCoins, slot, TopMenuUI::Instance().GoldIcon(), kCoinSpread, kCoinPause);
    }
    FlyToHero(slot);
    const std::vector<BuildGuest> queue = Queue();
    const auto wc = DataManager::Instance().GetWeaponConfig(wcId);
    const Ref<Node> portrait = slot.Find(kPortrait);
    if (wc && wc->type == EGoodType::Gear && wc->subtype <= kLastHeldSubtype && portrait && !queue.empty()) {
        InitHero(*portrait, queue.front().heroData.get());
    }
    if (heroindex < static_cast<int>(queue.size()) && queue[heroindex].heroData) {
        SetLabelText(slot.Child("gold"), Function::GetNumShowStr(queue[heroindex].heroData->Gold));
    }
    if (!bleave) return;
    // The portrait node itself stays in place here; `updateHero` removes it when the queue is
    // redrawn.
    if (portrait) Replay(portrait->TryGet<TweenScale>());
    slot.Child("gold").SetActive(false);
}

// The piece flies from the production area into the buyer's hands.
void WeaponBuildUI::FlyToHero(Node& slot) {
    Sprite& icon = Find<Sprite>(kIcon);
    flyIcon->SetSprite(icon.SpriteName());
    flyIcon->SetSize(icon.Size());
    // The position tween takes the nodes' own `Position` values, so both ends are first placed in
    // world space and then read back. That works because `flyicon` and `flyheropos` are both
    // children of `info`. Reading before placing would start the flight from where the icon was
    // last left.
    flyIcon->Owner().SetWorldPosition(icon.Owner().WorldPosition());
    Node& target = Child("info/flyheropos");
    target.SetWorldPosition(slot.WorldPosition());
    Node& fly = flyIcon->Owner();
    Replay(fly.TryGet<TweenAlpha>());
    if (const Ref<TweenPosition> move = fly.TryGet<TweenPosition>()) {
        move->from = fly.Position();
        move->to = target.Position();
        Replay(move);
    }
    Replay(icon.Owner().TryGet<TweenScale>());
}

}  // namespace foothill
