/*
 * Fills one of two lists from the config tables and the live town: tabs 1 to 3 share a list of
 * building rows, tab 4 has the fish list. TagClick handles a tab change, and Awake uses it for the
 * first tab too; it hands over to InitTag, which rebuilds the building rows each time, or through
 * it to InitFish, which builds its rows once per opening. The crowding verdict is taken once in
 * Awake, while the honey time is worked out anew on each change to tab 3.
 */
#include "screens/more/farm_data_ui.h"

#include <algorithm>
#include <set>

#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/build_type.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/fishing_data.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "units/animals.h"
#include "widgets/grid.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kCloseText = 1083;
constexpr int kTipText = 1088;
constexpr int kHoneyText = 1179;
constexpr int kHoneyFloorText = 1180;
constexpr int kFishLevelText = 1181;
constexpr int kCrowdedText = 1182;
constexpr int kFishTipText = 1183;
constexpr int kHiddenBuild = 6;
constexpr int kHiveCrop = 200;
constexpr int kHoneyFloor = 150;
// Five flowers to a hive give the full saving of kHoneyFloor seconds; see HoneyTime.
constexpr int kFlowersPerHive = 5;
constexpr int kFewestCrowded = 6;
constexpr int kNeighboursAllowed = 5;
constexpr int kCrowdedOver = 3;
// The square of 80 map units, so distances are compared without a square root.
constexpr float kNeighbourDistance2 = 6400;
constexpr int kTreeLook = 2;
constexpr int kTallCrops = 50;
constexpr int kFacingRightAnimal = 104;
constexpr int kLargeAnimals[] = {145, 146};
constexpr float kTabResetDelay = 0.2f;
constexpr float kUnknownOutline = 2;
constexpr Color kOutlineColour = Color::Bytes(0x3a, 0x2a, 0x24);
constexpr char kList[] = "info/SV/Grid";
constexpr char kRow[] = "info/item";
constexpr char kFishList[] = "info/fish/SV/Grid";
constexpr char kFishRow[] = "info/fish/item2";
constexpr char kTip[] = "info/fishtip";
constexpr char kClickSound[] = "ui_dianji_soundpkg";

std::string Text(int id) {
    return Language::GetLanguage(id);
}

// Tab buttons are named by their number, which TagClick reads back.
Node& TabButton(UILogicBase& logic, int tag) {
    return logic.transform->Child("info/tag/Grid/" + std::to_string(tag));
}

}  // namespace

void FarmDataUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::FarmDataUI);
}

void FarmDataUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    SetText("AB/Button/Label", Text(kCloseText));
    SetText("info/tiplabel", Text(kTipText));
    SetText("info/fish/tiplabel", Text(kFishTipText));
    if (Language::Type > Language::kTraditionalChinese) {
        Child("info/fish/tiplabel").SetPosition({-255, 325});
        Child("info/tiplabel").SetPosition({-157, 351});
    }
    OnClick("AB/Button", &FarmDataUI::Close);
    binitfish = false;
    // No tab has this number, so the TagClick below is not turned away as a repeat. currenttag is
    // not reset here, and the tab it holds is the one opened.
    lasttag = -1;
    for (int tag = 1; tag <= kTabs; ++tag) mono->AddClick(TabButton(*this, tag), [this](Node& go) { TagClick(go); });
    SetShown(kTip, false);
    OnClick("info/fishtip/bg", &FarmDataUI::HideFishTip);
    // Has to come before the first TagClick, as InitTag reads bYongji for tab 2.
    CheckAniYongji();
    TagClick(TabButton(*this, currenttag));
    MainUI::Instance().Hide();
}

void FarmDataUI::TagClick(Node& go) {
    const int tag = std::stoi(go.Name());
    // A second click on the open tab does no work and plays no sound.
    if (tag == lasttag) return;
    lasttag = tag;
    currenttag = tag;
    TintTabs(transform->Child("info/tag/Grid"), kTabs, tag);
    InitTag(tag);
    // One key for every tab change, so a quick second change puts the pending reset off rather than adding one.
    if (tag != kFishTab)
        TimerManager::Instance().Schedule(kTabResetDelay, TimerTickCallback::Of(*this, &FarmDataUI::ResetList), true);
    AudioTools::PlaySound(kClickSound, 1, 1, false);
}

void FarmDataUI::ResetList(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    // The screen may have closed within the delay, and its nodes with it.
    if (gameObject) Find<ScrollView>("info/SV").ResetPosition();
}

void FarmDataUI::InitTag(int tag) {
    if (tag == kFishTab) {
        InitFish();
        return;
    }
    // Undoes what InitFish shows and hides, for a change away from the fish tab.
    SetShown("info/SV", true);
    SetShown("info/fish", false);
    Node& list = Child(kList);
    ClearGrid(list, &Child(kRow));
    const auto& unlocked = GameData::Instance().NewLifeIDList;
    for (const auto& row : DataManager::Instance().GetBuildList()) {
        if (row.id == kHiddenBuild) continue;
        // Rows with blimitshow 1 stay out until their id is in NewLifeIDList.
        if (row.blimitshow == 1 && std::ranges::find(unlocked, row.id) == unlocked.end()) continue;
        AddBuildRow(tag, row.id);
    }
    SetShown(kRow, false);
    // Tab 3 has one row to a line because ShowHiveOrBed widens the row's background to 600.
    list.Get<Grid>().perLine = tag == 3 ? 1 : 2;
    RepositionGrid(list);
    SetShown("info/tiplabel", true);
    // Emptied first, because tab 2 writes here only when crowded and would otherwise keep the
    // honey text of tab 3.
    SetText("info/tiplabel2", "");
    if (tag == 2) {
        SetShown("info/tiplabel2", true);
        if (bYongji) SetText("info/tiplabel2", Text(kCrowdedText));
    }
    if (tag == 3) {
        SetShown("info/tiplabel2", true);
        int flowers = 0;
        int hives = 0;
        for (const auto& build : FarmLogic::Instance().BuildList) {
            if (build->buildType == EBuildType::EBuildType_flower) ++flowers;
            if (build->buildType == EBuildType::EBuildType_fengxiang) ++hives;
        }
        SetText("info/tiplabel2", HoneyTime(flowers, hives));
    }
}

void FarmDataUI::AddBuildRow(int tag, int id) {
    // The record is used without a test, which holds because InitTag takes its ids from the build
    // list.
    const BuildConfig& row = *DataManager::Instance().GetBuildConfig(id);
    const auto type = row.type;
    // Each type belongs to one tab at most, and a type named for no tab, such as the flowers, gets
    // no row.
    const bool fits =
        (tag == 1 && type == EBuildType::EBuildType_farm) || (tag == 2 && type == EBuildType::EBuildType_dongwu) ||
        (tag == 3 && (type == EBuildType::EBuildType_mushroom || type == EBuildType::EBuildType_fengxiang));
    if (!fits) return;
    Node& copy = AddGridCell(Child(kList), Child(kRow), id);
    if (type == EBuildType::EBuildType_farm) {
        InitFarm(copy, row.farmid);
        copy.Child("ani").SetActive(false);
    } else if (type == EBuildType::EBuildType_dongwu) {
        ShowAnimal(copy, row.farmid);
    } else if (type == EBuildType::EBuildType_mushroom) {
        ShowHiveOrBed(copy, "mushroom", {52, 72});
    } else {
        ShowHiveOrBed(copy, "beebox", {64, 72});
    }
    SetLabelText(copy.Child("name"), row.name);
}

void FarmDataUI::ShowAnimal(Node& row, int farmid) {
    row.Child("farm").SetActive(false);
    Node& ani = row.Child("ani");
    ani.SetActive(true);
    auto& sprite = ani.Get<Sprite>();
    const Row<CropsConfig> crop = DataManager::Instance().GetCropsConfig(farmid);
    sprite.SetSprite(crop ? crop->resfix + "_idle_0" : std::string("x"));
    const bool large = std::ranges::find(kLargeAnimals, farmid) != std::end(kLargeAnimals);
    // The size comes from the picture, so it is set only if the picture was found.
    if (sprite.Found()) sprite.SetSize(sprite.NominalSize() * (large ? 4.0f : 3.0f));
    if (large) {
        ani.SetScale(1);
        ani.SetPosition({0, 42});
        return;
    }
    // A negative x scale mirrors the picture; large animals have returned above and are not
    // mirrored.
    ani.SetScale(farmid == kFacingRightAnimal ? Vec2(1, 1) : Vec2(-1, 1));
}

void FarmDataUI::ShowHiveOrBed(Node& row, const char* sprite, Vec2 size) {
    row.Child("farm").SetActive(false);
    Node& ani = row.Child("ani");
    ani.SetActive(true);
    ani.SetScale(1);
    ani.SetPosition({0, 15});
    ani.Get<Sprite>().SetSprite(sprite);
    ani.Get<Sprite>().SetSize(size);
    auto& bg = row.Get<Sprite>("bg");
    bg.SetSize({600, bg.Size().y});
}

void FarmDataUI::InitFarm(Node& row, int cropId) {
    row.Child("farm").SetActive(true);
    const Row<CropsConfig> crop = DataManager::Instance().GetCropsConfig(cropId);
    // Without a record the row keeps the pictures of its template.
    if (!crop) return;
    const float factor = crop->bnew == kTreeLook ? 3.0f : 4.0f;
    for (const char* name : {"farm/m1", "farm/m2"}) {
        auto& sprite = row.Get<Sprite>(name);
        sprite.SetSprite(crop->resfix + "_04");
        sprite.SetSize(sprite.NominalSize() * factor);
    }
    // Crops that match neither case keep the positions the row was cloned with.
    if (crop->bnew == kTreeLook) {
        row.Child("farm/m1").SetPosition({-29, -32});
        row.Child("farm/m2").SetPosition({23, -32});
    } else if (cropId >= kTallCrops) {
        row.Child("farm/m1").SetPosition({-29, -31});
        row.Child("farm/m2").SetPosition({23, -31});
    }
}

std::string FarmDataUI::HoneyTime(int flowers, int hives) {
    // No hives would also mean a division by zero below.
    if (hives == 0) return "";
    const Row<CropsConfig> hive = DataManager::Instance().GetCropsConfig(kHiveCrop);
    const float alltime = hive ? static_cast<float>(hive->alltime) : 0;
    // Flowers are shared among all hives and the share is capped at 1. With an alltime of 300, two
    // hives and five flowers give 0.5 and 300 - 75 = 225 s; ten or more flowers give 1 and 150 s.
    const float share = std::min(static_cast<float>(flowers) / kFlowersPerHive / static_cast<float>(hives), 1.0f);
    const int time = static_cast<int>(alltime - kHoneyFloor * share);
    // Exactly 150 already takes the floor text, and so does a missing record, whose time is at
    // most 0.
    if (time > kHoneyFloor) return Text(kHoneyText) + ":" + std::to_string(time) + "s";
    return Text(kHoneyText) + Text(kHoneyFloorText) + ":" + std::to_string(kHoneyFloor) + "s";
}

void FarmDataUI::InitFish() {
    SetShown("info/fish", true);
    SetShown("info/SV", false);
    SetShown("info/tiplabel", false);
    SetShown("info/tiplabel2", false);
    // Fish rows are kept for as long as the screen is open; only the visibility above is repeated.
    if (binitfish) return;
    FishingData& fishing = FishingData::Instance();
    SetText("info/fish/level", Text(kFishLevelText) + std::to_string(fishing.Level));
    Find<ProgressBar>("info/fish/bar").SetValue(static_cast<float>(fishing.Exp) / static_cast<float>(fishing.MaxExp));
    SetText("info/fish/bar/Label", std::to_string(fishing.Exp) + "/" + std::to_string(fishing.MaxExp));
    binitfish = true;
    ClearGrid(Child(kFishList), &Child(kFishRow));
    std::set<int> listed;
    for (const auto& row : DataManager::Instance().GetFishingConfigList()) {
        // insert reports whether the uid was new, so of several records for one fish the first in
        // the table gets the row.
        if (row.uid == 0 || !listed.insert(row.uid).second) continue;
        AddFishRow(row.id);
    }
    SetShown(kFishRow, false);
    RepositionGrid(Child(kFishList));
}

void FarmDataUI::AddFishRow(int id) {
    const FishingConfig& fish = *DataManager::Instance().GetFishingConfig(id);
    Node& copy = AddGridCell(Child(kFishList), Child(kFishRow), id);
    auto& ani = copy.Get<Sprite>("ani");
    ani.SetSprite(fish.model);
    ani.SetSize(ani.NominalSize() * 5.0f);
    FishingData& fishing = FishingData::Instance();
    const int caught = fishing.GetFishNum(fish.uid);
    if (caught == 0) {
        SetLabelText(copy.Child("name"), "???");
        // White on the parchment card needs the outline that white text has everywhere else.
        auto& name = copy.Get<LabelWidget>("name");
        name.SetColor(colors::kWhite);
        name.SetOutline(kUnknownOutline, kOutlineColour);
        for (const char* hidden : {"bar", "star", "tip"}) copy.Child(hidden).SetActive(false);
        ani.SetColor(colors::kBlack);
        return;
    }
    SetLabelText(copy.Child("name"), FishName(fish.lootid));
    // With FishStarNum 10, four caught fill the bar to 0.4 and read 4/10; at ten the bar gives way
    // to the star.
    if (caught < fishing.FishStarNum) {
        copy.Get<ProgressBar>("bar").SetValue(static_cast<float>(caught) / static_cast<float>(fishing.FishStarNum));
        SetLabelText(copy.Child("bar/Label"), std::to_string(caught) + "/" + std::to_string(fishing.FishStarNum));
    } else {
        copy.Child("bar").SetActive(false);
        copy.Child("star").SetPosition({0, -66});
    }
    mono->AddClick(copy.Child("tip"), [this](Node& go) { ShowFishInfo(go); });
}

std::string FarmDataUI::FishName(int itemId) {
    const Row<ItemConfig> item = DataManager::Instance().GetItemConfig(itemId);
    if (!item) return "";
    // Without a hyphen find gives npos and substr returns the whole name.
    return item->name.substr(0, item->name.find('-'));
}

void FarmDataUI::ShowFishInfo(Node& go) {
    // The tip's parent is the row, named by the config id it was added with.
    const FishingConfig& fish = *DataManager::Instance().GetFishingConfig(std::stoi(go.Parent()->Name()));
    SetShown(kTip, true);
    SetText("info/fishtip/name", FishName(fish.lootid));
    const Row<ItemConfig> item = DataManager::Instance().GetItemConfig(fish.lootid);
    SetText("info/fishtip/sv/Label", item ? item->desc : std::string());
    Child("info/fishtip/sv").SetPosition({0, -28});
    if (const Ref<ScrollView> view = TryFind<ScrollView>("info/fishtip/sv")) view->ResetPosition();
    SetText("info/fishtip/level", "Lv:" + std::to_string(fish.needlevel));
}

void FarmDataUI::HideFishTip() {
    SetShown(kTip, false);
}

void FarmDataUI::CheckAniYongji() {
    std::vector<Vec3> positions;
    for (const auto& animal : FarmLogic::Instance().AnimalList) positions.push_back(animal->Position());
    bYongji = Crowded(positions);
}

bool FarmDataUI::Crowded(const std::vector<Vec3>& animals) {
    if (static_cast<int>(animals.size()) < kFewestCrowded) return false;
    int over = 0;
    for (size_t a = 0; a < animals.size(); ++a) {
        int neighbours = 0;
        for (size_t b = 0; b < animals.size(); ++b) {
            if (a == b) continue;
            const float dx = animals[a].x - animals[b].x;
            const float dy = animals[a].y - animals[b].y;
            if (dx * dx + dy * dy > kNeighbourDistance2) continue;
            // neighbours runs on past five, and each further one adds to over. Nine neighbours
            // round a single animal add four, from the sixth to the ninth, and are enough; seven
            // animals all close together reach four at the fourth animal.
            if (++neighbours > kNeighboursAllowed && ++over > kCrowdedOver) return true;
        }
    }
    return false;
}

void FarmDataUI::Close() {
    CloseUI();
    MainUI::Instance().Show();
}

}  // namespace foothill
