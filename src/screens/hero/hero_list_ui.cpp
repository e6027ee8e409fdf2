/*
 * Lists the heroes who are in town and opens the card of the one tapped. Awake clones a template
 * row for each, and AddRow fills the clone with portrait, level, gold and wishes. A row keeps just
 * the hero's UID, as its node name, and HeroClick turns that back into a record. InitHero stands
 * apart from the list and serves other screens as well.
 */
#include "screens/hero/hero_list_ui.h"

#include <string>

#include "core/global_function.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/enums.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "screens/hero/hero_icon.h"
#include "screens/hero/hero_info_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/hero_ani_mono.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kLevelText = 1165;
constexpr char kHeroAway[] = "勇者外出探险中";
constexpr char kRow[] = "info/SV/item";
constexpr char kGrid[] = "info/SV/Grid";

// Heroes out on an outing are not in town; those at the notice board or inside a building are.
bool InTown(const HeroData& hero) {
    return !DataPort::Current().LocateHero(hero.UID).outOfTown;
}

}  // namespace

void HeroListUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::HeroListUI);
}

void HeroListUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("bg", &HeroListUI::Close);
    Node& item = Child(kRow);
    // The slots are switched off on the template before it is cloned, so each row starts without
    // wishes and ShowWishes turns on those it fills.
    for (int n = 0; n < kWishSlots; ++n) item.Child("Grid/" + std::to_string(n)).SetActive(false);
    item.SetActive(true);
    Node& grid = Child(kGrid);
    // Walked by index: a record may leave the list while a row is drawn.
    const auto& heroes = GameData::Instance().HeroDataList;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // A copy of the pointer, not a reference into the list: it keeps the record alive through
        // AddRow even if the list drops it meanwhile.
        const std::shared_ptr<HeroData> hero = heroes[i];
        if (hero && InTown(*hero)) AddRow(grid, item, hero);
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

void HeroListUI::AddRow(Node& grid, Node& item, const std::shared_ptr<HeroData>& hero) {
    Node& row = item.Clone(grid);
    row.SetName(std::to_string(hero->UID));
    row.SetScale(1);
    InitHero(hero, row.Child("hero_base"));
    SetLabelText(row.Child("level"), Language::GetLanguage(kLevelText) + ":" + std::to_string(hero->Level));
    // A negative purse is set to 0 in the record itself, not just on the label.
    if (hero->Gold < 0) hero->Gold = 0;
    SetLabelText(row.Child("gold"), Function::GetNumShowStr(hero->Gold));
    ShowWishes(row, *hero);
    mono->AddClick(row, [this](Node& go) { HeroClick(go); });
}

void HeroListUI::ShowWishes(Node& row, const HeroData& hero) {
    int slot = 0;
    const std::size_t count = hero.buyIDList.size();
    for (std::size_t i = 0; i < count && slot < kWishSlots; ++i) {
        const int id = hero.buyIDList[i];
        // A skipped wish uses up no slot: if the first is no longer wanted and the next two are,
        // those two take slots 0 and 1. Drawing stops when the slots are full, however many wishes
        // follow.
        if (Entry(hero.buyStateList, i) != HeroData::kWanted || id <= 0) continue;
        Node& wish = row.Child("Grid/" + std::to_string(slot++));
        wish.SetActive(true);
        const int num = Entry(hero.buyNumList, i);
        SetLabelText(wish.Child("Label"), num > 1 ? "x" + std::to_string(num) : "");
        ShowGoodIcon(wish.Get<Sprite>("Sprite"), id, "not find", "");
    }
}

// A hero who left town for good has no record any more.
void HeroListUI::HeroClick(Node& row) {
    // Looked up at the moment of the tap, since the hero may have gone while the list stood open.
    const auto hero = GameData::Instance().GetHeroData(std::stoi(row.Name()));
    if (!hero) {
        PopWordUI::Instance().Pop(kHeroAway, 0);
        return;
    }
    HeroInfoUI::Instance().Open(hero);
}

void HeroListUI::Close() {
    CloseUI();
}

void HeroListUI::InitHero(const std::shared_ptr<HeroData>& heroData, Node& go) {
    if (!heroData) return;
    // Reuses a component that is already there, so calling this again on one node does not add a
    // second.
    auto& portrait = go.GetOrAdd<HeroAniMono>();
    portrait.Init(heroData.get());
    // Switched off only after Init has set the portrait up, which leaves it standing still.
    portrait.SetEnabled(false);
}

}  // namespace foothill
