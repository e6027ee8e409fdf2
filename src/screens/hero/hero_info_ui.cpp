/*
 * Builds the card of one hero and lets the player give that hero gold. Awake fills the card from
 * the shared record that Open has stored, and binds the button that leads to the gift box. While
 * the box is open its amount lives in jzGold, which the plus and minus handlers change and JzOk
 * moves from the player's gold to the hero's. Icons carry their good's id as node name, which is
 * how a tap finds what to describe.
 */
#include "screens/hero/hero_info_ui.h"

#include <algorithm>
#include <string>

#include "core/global_function.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/hero_records.h"
#include "screens/hero/hero_icon.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/hero/item_info_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kLevelText = 1165;
constexpr int kNotEnoughGoldText = 1225;
constexpr int kTraitTexts = 5100;
constexpr int kHealthTexts = 5200;
constexpr char kStateLine[] = "状态：";
constexpr char kTraitLine[] = "特点：";
constexpr char kNoPicture[] = "xxx";
// A bar is two pixels wide for each point of its maximum.
constexpr int kBarPixelsPerPoint = 2;

// A race outside the table gives an empty name instead of a read past the list.
std::string RaceName(int race) {
    return race >= 0 && race < static_cast<int>(Language::zhongzuInfo.size()) ? Language::zhongzuInfo[race] : "";
}

}  // namespace

void HeroInfoUI::Open(std::shared_ptr<HeroData> h) {
    // Stored before the panel is requested, because Awake reads it.
    hero = std::move(h);
    PanelManager::Instance().CreatePanel(EUILogicType::HeroInfoUI);
}

void HeroInfoUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("bg", &HeroInfoUI::Close);
    SetShown("jz", false);
    // Everything below dereferences the record. The closing click is already bound, so an empty
    // card can still be dismissed, while the gift button stays unbound.
    if (!hero) return;
    HeroListUI::InitHero(hero, Child("info/hero_base"));
    ShowHeader();
    ShowGear();
    ShowWishes();
    ShowBars();
    ShowState();
    OnClick("info/gold/add", &HeroInfoUI::OpenJz);
}

void HeroInfoUI::ShowHeader() {
    SetText("info/name", hero->GetName());
    SetText("info/level", Language::GetLanguage(kLevelText) + "：" + std::to_string(hero->Level));
    ShowGift();
    // A hero without a config row is treated as race 0.
    const int race = hero->heroConfig ? hero->heroConfig->race : 0;
    SetText("info/info/zu", std::string(Language::zhongzu) + "：" + RaceName(race));
}

void HeroInfoUI::ShowGift() {
    SetText("info/gold", Function::GetNumShowStr(hero->Gold));
}

// Two equal gear ids give two icons of one name.
void HeroInfoUI::ShowGear() {
    Node& item = Child("info/equip/item");
    Node& grid = Child("info/equip/Grid");
    for (const int id : hero->EquipIDS) {
        // An id of 0 is an empty gear slot and gets no icon.
        if (id == 0) continue;
        Node& icon = item.Clone(grid);
        icon.SetName(std::to_string(id));
        icon.SetScale(1);
        InitIcon(icon.Get<Sprite>("Sprite"), id);
        mono->AddClick(icon, [this](Node& go) { ItemClick(go); });
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

void HeroInfoUI::ShowWishes() {
    Node& item = Child("info/need/item");
    Node& grid = Child("info/need/Grid");
    // The limit counts entries looked at, not icons drawn: with 12 wishes and 3 of the first 10
    // bought, 7 icons appear and the last two wishes are not considered.
    const std::size_t count = std::min<std::size_t>(hero->buyIDList.size(), kWishesLookedAt);
    for (std::size_t i = 0; i < count; ++i) {
        if (Entry(hero->buyStateList, i) >= HeroData::kBought) continue;
        const int id = hero->buyIDList[i];
        const int num = Entry(hero->buyNumList, i);
        Node& wish = item.Clone(grid);
        wish.SetName(std::to_string(id));
        wish.SetScale(1);
        InitIcon(wish.Get<Sprite>("Sprite"), id);
        // A single piece shows no count; three show "x3".
        SetLabelText(wish.Child("Label"), num == 1 ? "" : "x" + std::to_string(num));
        mono->AddClick(wish, [this](Node& go) { ItemClick(go); });
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

void HeroInfoUI::ShowBars() {
    ShowBar("info/info/hp/Slider", hero->HP, hero->GetMaxHP());
    ShowBar("info/info/jl/Slider", hero->JL, hero->GetMaxJL());
    ShowBar("info/info/tl/Slider", hero->TL, hero->GetMaxTL());
}

void HeroInfoUI::ShowBar(std::string_view path, int current, int maximum) {
    Node& bar = Child(path);
    const auto width = static_cast<float>(kBarPixelsPerPoint * maximum);
    // Both sprites get the same width, so that the filled part and its track keep one scale.
    for (const char* sprite : {"Background", "Foreground"}) bar.Get<Sprite>(sprite).SetWidth(width);
    // With 30 of 50 points the bar is 100 pixels wide and filled to 0.6. The casts keep the
    // division from being done in integers, and a maximum of 0 gives an empty bar instead of a
    // division by zero.
    bar.Get<ProgressBar>().SetValue(maximum > 0 ? static_cast<float>(current) / static_cast<float>(maximum) : 0);
}

void HeroInfoUI::ShowState() {
    const int health = ToInt(hero->HealthState);
    auto& state = Find<LabelWidget>("info/info/zt");
    // The state number is an offset into a run of texts: state 2 reads text 5202, and trait 3
    // below reads 5103.
    state.SetText(kStateLine + Language::GetLanguage(kHealthTexts + health));
    if (health != 0) state.SetColor(colors::kRed);
    SetText("info/info/tx", kTraitLine + Language::GetLanguage(kTraitTexts + hero->Special_preferences));
}

void HeroInfoUI::InitIcon(Sprite& go, int id) {
    ShowGoodIcon(go, id, "icon not find", kNoPicture);
}

void HeroInfoUI::ItemClick(Node& go) {
    ItemInfoUI::Instance().Open(std::stoi(go.Name()));
}

void HeroInfoUI::OpenJz() {
    PanelManager::Instance().ShowObjWithEff(Child("jz"));
    OnClick("jz/bg", &HeroInfoUI::HideJz);
    OnClick("jz/xs/add", &HeroInfoUI::AddJz);
    OnClick("jz/xs/dec", &HeroInfoUI::decJz);
    OnClick("jz/ok", &HeroInfoUI::JzOk);
    // Each opening starts again from the first amount, whatever was chosen before.
    jzGold = kFirstGift;
    goldLabel = Find<LabelWidget>("jz/xs/num");
    goldLabel->SetText(std::to_string(jzGold));
}

void HeroInfoUI::HideJz() {
    PanelManager::Instance().HideObjWithEff(Child("jz"));
}

void HeroInfoUI::AddJz() {
    jzGold = std::min(jzGold + kGiftStep, kMostGift);
    // The purse is the last cap, so the amount may leave the steps of 100: from 300 with 350 gold
    // in hand, plus gives 350. It can also end below kLeastGift when the player has less than
    // that.
    jzGold = std::min(jzGold, GameData::Instance().GetGold());
    if (goldLabel) goldLabel->SetText(Function::GetNumShowStr(jzGold));
}

void HeroInfoUI::decJz() {
    // The floor ends uneven amounts cleanly: 350 goes to 250, 150 and then 100.
    jzGold = std::max(jzGold - kGiftStep, kLeastGift);
    if (goldLabel) goldLabel->SetText(Function::GetNumShowStr(jzGold));
}

void HeroInfoUI::JzOk() {
    // Neither the first amount nor the minus step looks at the purse, so it is checked here. A
    // player with 150 gold who confirms the opening 200 gets the notice, and the box stays open
    // for another choice.
    if (GameData::Instance().GetGold() < jzGold) {
        PopWordUI::Instance().Pop(kNotEnoughGoldText);
        return;
    }
    GameData::Instance().UseGold(jzGold);
    // This changes the shared record itself, so ShowGift must come after it to show the new purse.
    hero->Gold += jzGold;
    HideJz();
    ShowGift();
}

void HeroInfoUI::Close() {
    CloseUI();
}

}  // namespace foothill
