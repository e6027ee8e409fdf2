/*
 * Fills the shop panel: its tabs, cards, tip and counters. Awake wires the tabs and clicks the
 * current one; TagClick records the tab, and InitTag clones the template for the table rows that
 * pass Listed and carry the tab's code. MakeCard then sets the picture, counter and price, and
 * names the card's node after the row id, which later taps and refreshes parse back. The static
 * rules for counts, caps and prices are shared with the buying code. When the panel becomes active
 * again, OnShow rewrites counts and prices on the existing cards without rebuilding them.
 */
#include "screens/town/build_ui.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "units/jingling.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/grid.h"
#include "widgets/label_widget.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr char kClickSound[] = "ui_dianji_soundpkg";
constexpr char kCards[] = "info/SV/Grid";
constexpr char kLampAtlas[] = "lamps";
constexpr Color kOtherTab = Color::Bytes(138, 224, 165);
constexpr Vec2 kScrollRest{0, -78};
constexpr int kLevelNeeded = 1080;
constexpr int kLevelNeededTip = 1081;
constexpr int kTime = 1082;
constexpr char kPlotSeconds[] = "120";
constexpr Vec2 kCappedCounterAt{67, 74};
constexpr float kCappedCounterWidth = 60;
// The room of a card's picture: under the count's badge and over the price.
constexpr float kPictureTop = 54;
// Together with the top this leaves a height of 144, the most that KeepUnderCount lets a picture
// it has to move take up.
constexpr float kPictureBottom = -90;

// The pictures of cards without a crop, by type: sprite, size and, when given, the picture's place.
struct CardPicture {
    EBuildType type;
    const char* sprite;
    Vec2 size;
    // Without a place the picture stays where the caller or the template put it, for example at
    // {0, 15} for the cards of code 4.
    std::optional<Vec2> at;
};
constexpr std::array kCardPictures = {
    CardPicture{EBuildType::EBuildType_zhalan, "zhalan1", {40, 60}, Vec2{0, 15}},
    CardPicture{EBuildType::EBuildType_daocaoren, "scarecrow", {60, 90}, std::nullopt},
    CardPicture{EBuildType::EBuildType_sashuiqi, "sprinklers_0", {96, 96}, Vec2{0, 15}},
    CardPicture{EBuildType::EBuildType_fengxiang, "beebox", {64, 72}, Vec2{0, 15}},
    CardPicture{EBuildType::EBuildType_duanzaolu, "luzi_normal", {96, 138}, Vec2{0, 40}},
    CardPicture{EBuildType::EBuildType_shenxiang, "shenxiang", {60, 117}, std::nullopt},
    CardPicture{EBuildType::EBuildType_boat, "boat", {60, 124}, std::nullopt},
    CardPicture{EBuildType::EBuildType_buyuxianjing, "buyu", {90, 90}, std::nullopt},
    CardPicture{EBuildType::EBuildType_qiao, "qiao1", {90, 90}, std::nullopt},
    CardPicture{EBuildType::EBuildType_chuansongshi, "crystal", {80, 80}, std::nullopt},
    CardPicture{EBuildType::EBuildType_workstation, "station", {100, 100}, Vec2{0, 20}},
    CardPicture{EBuildType::EBuildType_jinglingdan, "01", {64, 64}, std::nullopt},
};

// The ids that a shop never lists, and those that depend on the edition.
constexpr std::array kNeverListed = {6, 1000, 1001, 1002};
constexpr std::array kBattleOnly = {101, 110, 310};
constexpr int kNotWithBattle = 100;
constexpr std::array kDiamondOnly = {99, 108, 109};
// The buying rules hold their own copy of this list. Change both together, or the cap on the card
// and the cap that refuses a tap will differ.
constexpr std::array kTwiceLevelCaps = {56, 300, 320};
constexpr std::array kBoosters = {102, 103};
constexpr int kBoosterLevel = 2;
constexpr char kDiamondSprite[] = "zuanshi";
constexpr Vec2 kDiamondIconSize{40, 34};

bool Among(const auto& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Replaces the first "s%" in the text with the level, so "Level s%" with 5 becomes "Level 5". A
// text without the marker comes back unchanged.
std::string WithLevel(int lid, int level) {
    std::string text = Language::GetLanguage(lid);
    if (const auto at = text.find("s%"); at != std::string::npos) text.replace(at, 2, std::to_string(level));
    return text;
}

void SetPicture(Node& ani, std::string_view sprite, Vec2 size) {
    Sprite& picture = ani.Get<Sprite>();
    picture.SetSprite(std::string(sprite));
    picture.SetSize(size);
}

void PlacePicture(Node& ani, Vec2 at, std::string_view sprite, Vec2 size) {
    ani.SetPosition(at);
    SetPicture(ani, sprite, size);
}

// The kinds of building whose card has a picture of its own; false for the others.
bool ShowKindPicture(Node& ani, const BuildConfig& row) {
    const Vec2 table_size{static_cast<float>(row.resw), static_cast<float>(row.resh)};
    switch (row.type) {
        case EBuildType::EBuildType_house:
            if (row.id == 4) {
                PlacePicture(ani, {0, 20}, "chicken_coop_premade", {87, 130});
            } else if (row.id == 260) {
                PlacePicture(ani, {0, 15}, "house4", {100, 106});
            } else {
                PlacePicture(ani, {0, 28}, "barn_premade", {158, 178});
            }
            return true;
        case EBuildType::EBuildType_shu:
            PlacePicture(ani, {0, 20}, row.modelsprite, table_size);
            return true;
        case EBuildType::EBuildType_men:
            PlacePicture(ani, {0, 0}, row.id == 2 ? "men1" : "men2", row.id == 2 ? Vec2{112, 72} : Vec2{60, 110});
            return true;
        case EBuildType::EBuildType_jingling:
            // These two ids set no position, so the picture keeps the one it already had; the
            // other ids are moved to the centre.
            if (row.id == 50 || row.id == 500) {
                SetPicture(ani, "jingling", {330, 220});
            } else {
                PlacePicture(ani, {0, 0}, "wurenji", {126, 90});
            }
            return true;
        case EBuildType::EBuildType_baoxiang:
            PlacePicture(ani, {0, 15}, row.id == 53 ? "box2_0" : "box_0", {80, 80});
            return true;
        case EBuildType::EBuildType_ludeng:
            // The lamp's styles are numbered in an atlas of their own.
            ani.Get<Sprite>().SetAtlas(kLampAtlas);
            PlacePicture(ani, {0, 20}, row.showres, table_size);
            return true;
        case EBuildType::EBuildType_flower:
            PlacePicture(ani, {0, 20}, row.modelsprite, {40, 80});
            return true;
        case EBuildType::EBuildType_kd:
            // No position is set here, and an id outside these three keeps the template's picture.
            if (row.id == 213) SetPicture(ani, "kd3", {129, 108});
            if (row.id == 212) SetPicture(ani, "kd2", {192, 139});
            if (row.id == 211) SetPicture(ani, "kd1", {192, 139});
            return true;
        case EBuildType::EBuildType_chongwu: {
            SetPicture(ani, "chongwu_1", {90, 90});
            // GetOrAdd reuses a widget that the node already has, so the pet cycles through the
            // sprites named with this prefix at 8 frames per second without a second animator.
            auto& frames = ani.GetOrAdd<FrameAnimationWidget>();
            frames.fps = 8;
            frames.loop = true;
            frames.snap = false;
            frames.SetNamePrefix("chongwu_");
            frames.Play();
            return true;
        }
        default:
            return false;
    }
}

// The other kinds take their picture from the list of card pictures, or else from their row.
void ShowTablePicture(Node& ani, const BuildConfig& row) {
    // The first entry of the row's type wins. A type that is missing from the list falls through
    // to the sprite and size in its own row.
    for (const CardPicture& picture : kCardPictures) {
        if (picture.type != row.type) continue;
        if (picture.at) ani.SetPosition(*picture.at);
        SetPicture(ani, picture.sprite, picture.size);
        return;
    }
    SetPicture(ani, row.showres, {static_cast<float>(row.resw), static_cast<float>(row.resh)});
    // Decorations bring their own vertical offset in the row; other types that reach this point
    // keep the position they had.
    if (row.type == EBuildType::EBuildType_zhuangshi) ani.SetPosition({0, static_cast<float>(row.resoff)});
}

// A picture that reaches up into the count's badge is lowered under it, and made smaller if it would then reach the
// price. Only what the sprite draws counts, not the empty margin of its frame.
void KeepUnderCount(Node& ani) {
    const Sprite& picture = ani.Get<Sprite>();
    if (!picture.Found()) return;
    std::optional<Rect> drawn;
    // The union of all pieces gives the drawn bounds. With no pieces it stays empty and the
    // picture is left alone.
    for (const SpritePiece& piece : picture.Pieces()) drawn = drawn ? drawn->Union(piece.area) : piece.area;
    if (!drawn) return;
    const Vec2 at = ani.Position();
    // PoseAnimal mirrors pictures with a negative scale, so the absolute value keeps heights
    // positive should the y scale ever be negative too.
    const float scale = std::abs(ani.Scale().y);
    const float top = at.y + drawn->max.y * scale;
    if (top <= kPictureTop) return;
    const float height = (drawn->max.y - drawn->min.y) * scale;
    // A drawn area from -60 to 60 is 120 high, so fit stays 1. One from -100 to 100 is 200 high,
    // and 144 / 200 gives a fit of 0.72.
    const float fit = std::min(1.0f, (kPictureTop - kPictureBottom) / height);
    if (fit < 1) ani.Get<Sprite>().SetSize(picture.Size() * fit);
    // The bounds were measured before any resizing, hence the factor fit. In the second case the
    // centre goes to 54 - 72 = -18 and the lower edge lands at -90, exactly on the limit.
    ani.SetPosition({at.x, kPictureTop - drawn->max.y * scale * fit});
}

}  // namespace

void BuildUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::BuildUI);
    FishTankUI::Instance().CloseUI();
}

void BuildUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    OnClick("AB/Button", &BuildUI::CloseClick);
    // TagClick ignores a click on the tab in lasttag. Resetting it makes the click at the end of
    // this method fill the panel, even when the same tab was open last time.
    lasttag = -1;
    SetUpTabs();
    SetShown("info/tippanel", false);
    OnClick("info/tippanel/bg", &BuildUI::HideTip);
    // currenttag is not reset, so a reopened shop starts on the tab that was chosen last.
    TagClick(TagTrans->Child("Grid/" + std::to_string(currenttag)));
}

void BuildUI::SetUpTabs() {
    // TagTrans has to be set before tabs are wired, tinted or clicked, as all of these look up
    // their buttons under it.
    bfarm = GameData::LogicType == EGameLogicType::farm;
    TagTrans = Child(bfarm ? "info/tag" : "info/tag2");
    SetShown("info/tag", bfarm);
    SetShown("info/tag2", !bfarm);
    if (bfarm) {
        SetShown("info/tag/Grid/10", GameData::bPjGame);
        if (GameData::bPjGame) OnClick("info/tag/Grid/10", &BuildUI::TagClick);
        Node& grid = Child("info/tag/Grid");
        // The fifth tab needs room: with it the cells shrink from 135 to 130 and the row moves.
        // The grid is laid out again afterwards, so that the new cell width takes effect.
        grid.SetPosition({-203, GameData::bPjGame ? 15.0f : 0.0f});
        grid.Get<Grid>().cell.x = GameData::bPjGame ? 130 : 135;
        RepositionGrid(grid);
    }
    for (int tab = 1; tab <= kTabs; ++tab) {
        // Each button's node name is its tab number, which TagClick reads back. Tab 10 lies
        // outside this loop and gets its click above.
        Node& button = TagTrans->Child("Grid/" + std::to_string(tab));
        mono->AddClick(button, [this](Node& go) { TagClick(go); });
    }
}

int BuildUI::TabCode(int tab) const {
    // House tabs 1 to 4 become codes 5 to 8, so one tag column in the table can serve both places
    // without overlap. In the town the code is the tab itself.
    return GameData::LogicType == EGameLogicType::house ? tab + kHouseTabOffset : tab;
}

void BuildUI::TagClick(Node& go) {
    // The name must start with a number, since std::stoi throws on anything else.
    const int tab = std::stoi(go.Name());
    if (tab == lasttag) return;
    currenttag = tab;
    // Must be set before UpdateLimitNum below, which reads lasttag to decide what to count.
    lasttag = tab;
    TintTabs(tab);
    InitTag(tab);
    TimerManager::Instance().Schedule(kScrollResetDelay, TimerTickCallback::Of(*this, &BuildUI::ResetScroll), true);
    UpdateLimitNum();
    AudioTools::PlaySound(kClickSound, 1, 1, false);
}

void BuildUI::TintTabs(int tab) {
    // Only tabs 1 to 4 are tinted. When tab 10 is chosen, none of them matches and all four take
    // the colour of an unselected tab.
    for (int i = 1; i <= kTabs; ++i) {
        TagTrans->Get<Sprite>("Grid/" + std::to_string(i)).SetColor(i == tab ? colors::kWhite : kOtherTab);
    }
}

// Scheduled again on each tab change, so only the last one runs; the panel may have closed by then.
void BuildUI::ResetScroll(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    const Ref<ScrollView> scroll = transform ? transform->TryGet<ScrollView>("info/SV") : nullptr;
    if (!scroll) return;
    scroll->ResetPosition();
    scroll->Owner().SetPosition(kScrollRest);
}

// Decides whether a row may appear at all; the tab is checked by the caller. It takes the row by
// mutable reference because it can also change the row's level.
bool BuildUI::Listed(BuildConfig& row) {
    if (Among(kNeverListed, row.id)) return false;
    if (!GameData::bBattle && Among(kBattleOnly, row.id)) return false;
    if (GameData::bBattle && row.id == kNotWithBattle) return false;
    if (!GameData::bPjGame && (Among(kDiamondOnly, row.id) || row.type == EBuildType::EBuildType_wuqixiang)) {
        return false;
    }
    // InitTag calls this for the whole table before it compares tags, so opening any tab lowers
    // the boosters' level, not just the tab that shows them.
    if (GameData::bPjGame && Among(kBoosters, row.id)) row.needlevel = kBoosterLevel;
    // Rows with this flag stay hidden until their id is in the player's list.
    if (row.blimitshow == 1) return Among(GameData::Instance().NewLifeIDList, row.id);
    return true;
}

void BuildUI::InitTag(int tab) {
    const int code = TabCode(tab);
    Node& grid = Child(kCards);
    ClearGrid(grid);
    Node& item = Child("info/item");
    // The template is visible only while cards are cloned from it, and hidden again before the
    // grid is laid out.
    item.Show();
    for (BuildConfig& row : DataManager::Instance().GetBuildList()) {
        if (Listed(row) && row.tag == code) MakeCard(row, code);
    }
    item.Hide();
    RepositionGrid(grid);
}

void BuildUI::MakeCard(const BuildConfig& row, int code) {
    // Codes 1 to 7 and the edition's 10 get cards. Code 8, the house's fourth tab, gets none.
    const bool drawn = code >= 1 && code <= 7 && code != 8;
    if (!drawn && code != kEditionTab) return;
    Node& card = Child("info/item").Clone(Child(kCards));
    card.SetScale(1);
    // ItemClick, ShowTipClick and OnShow find the row again through this name, so it must stay the
    // plain id.
    card.SetName(std::to_string(row.id));
    mono->AddClick(card, [this](Node& go) { ItemClick(go); });
    Node& ani = card.Child("ani");
    if (code == 2) {
        PoseAnimal(card, row);
    } else if (code == 4) {
        card.Child("farm").Hide();
        ani.Show();
        ani.SetScale(1);
        // ShowPicture runs later and sets scale and visibility again, but this position survives
        // for kinds that bring no place of their own.
        ani.SetPosition({0, 15});
        const bool uncounted = row.type == EBuildType::EBuildType_huafei_jiasuqi ||
                               row.type == EBuildType::EBuildType_jinglingdan ||
                               row.type == EBuildType::EBuildType_wuqixiang;
        if (uncounted) {
            card.Child("num").Hide();
            card.Child("numbg").Hide();
        }
    } else if (code >= 5) {
        card.Child("farm").Hide();
        ani.Show();
        SetPicture(ani, row.showres, {static_cast<float>(row.resw), static_cast<float>(row.resh)});
    }
    // Animals were posed above; running ShowPicture for them would undo their mirroring and
    // replace their sprite.
    if (code != 2) ShowPicture(card, row);
    // Runs last of the picture steps because it needs the final sprite, size and position. Crop
    // cards hide this node and are skipped.
    if (ani.IsActive()) KeepUnderCount(ani);
    ShowCounter(card, row, code);
    ShowPrice(card, row, code);
    SetLabelText(card.Child("name"), row.name);
    mono->AddClick(card.Child("tip"), [this](Node& go) { ShowTipClick(go); });
}

void BuildUI::PoseAnimal(Node& card, const BuildConfig& row) {
    card.Child("farm").Hide();
    Node& ani = card.Child("ani");
    ani.SetPosition({0, 15});
    // The negative x scale mirrors the animal; the ids below that set the scale to 1 are shown
    // unmirrored.
    ani.SetScale({-1, 1});
    Sprite& picture = ani.Get<Sprite>();
    if (const Row<CropsConfig> kind = DataManager::Instance().GetCropsConfig(row.farmid)) {
        picture.SetSprite(kind->resfix + "_idle_0");
        // Three times the sprite's own size, so animals keep their proportions. If the sprite is
        // not found, the size is left as it was.
        if (picture.Found()) picture.SetSize(picture.NominalSize() * 3.0f);
    }
    if (row.id == 40) {
        SetPicture(ani, "shilaimu_0", {100, 100});
    } else if (row.id == 41 || row.id == 42) {
        ani.SetScale(1);
        // Replaces the threefold size from above rather than multiplying it, since it starts again
        // from the nominal size.
        picture.SetSize(picture.NominalSize() * 4.0f);
        ani.SetPosition({0, 50});
    } else if (row.id == 34) {
        ani.SetScale(1);
    }
}

void BuildUI::ShowPicture(Node& card, const BuildConfig& row) {
    // A row that names a crop shows its plants in the farm node instead of the single picture.
    if (row.farmid >= 1) {
        InitFarm(card, row.farmid);
        card.Child("ani").Hide();
        return;
    }
    card.Child("farm").Hide();
    Node& ani = card.Child("ani");
    ani.Show();
    ani.SetScale(1);
    if (!ShowKindPicture(ani, row)) ShowTablePicture(ani, row);
}

// A crop's card shows two of its ripe plants; a missing picture leaves the template's.
void BuildUI::InitFarm(Node& card, int cropId) {
    Node& farm = card.Child("farm");
    farm.Show();
    const Row<CropsConfig> crop = DataManager::Instance().GetCropsConfig(cropId);
    if (!crop) return;
    Sprite& m1 = farm.Get<Sprite>("m1");
    Sprite& m2 = farm.Get<Sprite>("m2");
    const std::string ripe = crop->resfix + "_04";
    // The old name is kept because the only way to learn whether the ripe sprite exists is to set
    // it. On failure it is put back, and the second plant has not been touched yet.
    const std::string before = m1.SpriteName();
    m1.SetSprite(ripe);
    if (!m1.Found()) {
        m1.SetSprite(before);
        return;
    }
    if (crop->bnew == 2) farm.SetPosition({0, -15});
    m1.Owner().SetPosition({-29, -32});
    m2.Owner().SetPosition({31, -32});
    m2.SetSprite(ripe);
    m1.SetSize(m1.NominalSize() * 3.0f);
    m2.SetSize(m2.NominalSize() * 3.0f);
}

// An empty result means the card is not sold for diamonds, which differs from a price of 0.
// Boosters cost as many diamonds as the farm's level, so 7 at level 7.
std::optional<int> BuildUI::DiamondPrice(const BuildConfig& row) {
    if (!GameData::bPjGame) return std::nullopt;
    if (row.type == EBuildType::EBuildType_huafei_jiasuqi) return FarmData::Instance().Level;
    if (row.type == EBuildType::EBuildType_jinglingdan || row.type == EBuildType::EBuildType_wuqixiang) {
        return row.diamond;
    }
    return std::nullopt;
}

int BuildUI::SpiritNum(int id) {
    // Ids 500 and 501 are counted as 50 and 51, so both cards of a pair show the same number and
    // fill the same cap.
    const int kind = id == 500 ? 50 : id == 501 ? 51 : id;
    const auto& spirits = FarmLogic::Instance().JinglingList;
    return static_cast<int>(std::ranges::count_if(spirits, [kind](const auto& spirit) { return spirit->ID == kind; }));
}

// The type is checked first, because shrines, pets, animals and spirits are not counted by their
// own id on a map. Only then does the code choose between house and town.
int BuildUI::OwnedCount(const BuildConfig& row, int code) {
    TownMap& town = TownMap::Current();
    switch (row.type) {
        case EBuildType::EBuildType_shenxiang:
            return town.GetBuildIDNum(70);
        case EBuildType::EBuildType_chongwu:
            return GameData::Instance().ChongwuIDList.Count();
        case EBuildType::EBuildType_dongwu:
            return FarmLogic::Instance().GetAnimalNum(row.farmid);
        case EBuildType::EBuildType_jingling:
            return SpiritNum(row.id);
        default:
            break;
    }
    if (code > kHouseTabOffset && code != kEditionTab) return HouseLogic::Instance().GetBuildIDNum(row.id);
    // Eggs leave no building behind, so the number of purchases, raised by JintlingDanADBack,
    // stands in for the count.
    if (row.id == 101) return GameData::Instance().EggBuyTimes;
    return town.GetBuildIDNum(row.id);
}

// Drones are capped at twice the level, on the card as in the buying rules, as elves are.
int BuildUI::Cap(const BuildConfig& row) {
    const int level = FarmData::Instance().Level;
    // At level 6 the cap is 12. Below the needed level these ids fall through to the row's own
    // limit.
    if (Among(kTwiceLevelCaps, row.id) && level >= row.needlevel) return 2 * level;
    if (row.id == 50 || row.id == 500 || row.id == 51 || row.id == 501) return 2 * level;
    // A fixed limit in the row goes before the one-per-level cap of plots.
    if (row.limitnum >= 1) return row.limitnum;
    if (row.type == EBuildType::EBuildType_farm) return level;
    return 0;
}

void BuildUI::ShowCounter(Node& card, const BuildConfig& row, int code) {
    const int owned = OwnedCount(row, code);
    const int cap = Cap(row);
    Node& num = card.Child("num");
    if (cap == 0) {
        SetLabelText(num, std::to_string(owned));
        return;
    }
    // With 3 owned of 10 this reads "3/10"; the badge and label are then widened to hold both
    // numbers.
    SetLabelText(num, std::to_string(owned) + "/" + std::to_string(cap));
    card.Get<Sprite>("numbg").SetWidth(kCappedCounterWidth);
    num.SetPosition(kCappedCounterAt);
    num.Get<LabelWidget>().SetWidth(kCappedCounterWidth);
}

// Shows one of four things: the needed level, a diamond price, a gold price or the ad mark. The
// early returns keep them apart, and the level lock goes first.
void BuildUI::ShowPrice(Node& card, const BuildConfig& row, int code) {
    const bool locked = FarmData::Instance().Level < row.needlevel;
    card.Child("limit").SetActive(locked);
    if (locked) {
        SetLabelText(card.Child("limit"), WithLevel(kLevelNeeded, row.needlevel));
        card.Child("gold").Hide();
        card.Child("ad").Hide();
        return;
    }
    if (const std::optional<int> diamonds = DiamondPrice(row)) {
        SetLabelText(card.Child("gold"), std::to_string(*diamonds));
        Sprite& icon = card.Get<Sprite>("gold/Sprite");
        icon.SetSprite(kDiamondSprite);
        icon.SetSize(kDiamondIconSize);
        card.Child("gold").Show();
        card.Child("ad").Hide();
        return;
    }
    const bool free = row.gold < 1;
    card.Child("gold").SetActive(!free);
    card.Child("ad").SetActive(free);
    // The price rises with the count: 100 gold plus 20 for each of 3 owned gives 160.
    if (!free) SetLabelText(card.Child("gold"), std::to_string(Price(row, OwnedCount(row, code))));
}

void BuildUI::UpdateLimitNum() {
    Node& label = Child("info/limitnum");
    const int level = FarmData::Instance().Level;
    int count = 0;
    int cap = 0;
    if (bfarm && lasttag == 2) {
        count = static_cast<int>(FarmLogic::Instance().AnimalList.size());
        // Four animals per level, so 20 at level 5. The label turns red at 20/20, not only beyond
        // it.
        cap = 4 * level;
    } else if (bfarm && lasttag == 1) {
        count = TownMap::Current().PlotCount();
        cap = level;
    } else {
        SetLabelText(label, "");
        return;
    }
    SetLabelText(label, "[" + std::to_string(count) + "/" + std::to_string(cap) + "]");
    label.Get<LabelWidget>().SetColor(count < cap ? colors::kWhite : colors::kRed);
}

void BuildUI::ShowTipClick(Node& go) {
    // The click lands on the card's tip button, so the id is the parent's name.
    const Ref<Node> card = go.Parent();
    const Row<BuildConfig> row = DataManager::Instance().GetBuildConfig(std::stoi(card->Name()));
    if (!row) return;
    SetText("info/tippanel/name", row->name);
    // All variants are hidden first, then the general one is shown with the row's description.
    for (const char* variant : {"farm", "ani", "other", "bee", "anipig", "mushroom"}) {
        SetShown(std::string("info/tippanel/") + variant, false);
    }
    SetShown("info/tippanel/other", true);
    SetText("info/tippanel/other/Label", row->desc);
    const bool plot = row->type == EBuildType::EBuildType_farm;
    SetShown("info/tippanel/timelabel", plot);
    if (plot) SetText("info/tippanel/timelabel", Language::GetLanguage(kTime) + ":" + kPlotSeconds + "s");
    SetShown("info/tippanel", true);
    const bool locked = FarmData::Instance().Level < row->needlevel;
    // The empty text clears what an earlier locked card may have left in the shared panel.
    SetText("info/tippanel/limitLabel", locked ? WithLevel(kLevelNeededTip, row->needlevel) : "");
}

void BuildUI::HideTip() {
    SetShown("info/tippanel", false);
}

void BuildUI::OnShow() {
    // The component can become active while the panel has no transform; there are no cards to
    // refresh then.
    if (!transform) return;
    for (const Ref<Node>& card : Child(kCards).LivingChildren()) {
        const Row<BuildConfig> row = DataManager::Instance().GetBuildConfig(std::stoi(card->Name()));
        if (!row) continue;
        const int code = TabCode(lasttag);
        ShowCounter(*card, *row, code);
        // Buying raises the count and with it the price, so both are written together. Rows with a
        // diamond price keep their label.
        if (row->diamond <= 0) SetLabelText(card->Child("gold"), std::to_string(Price(*row, OwnedCount(*row, code))));
    }
    UpdateLimitNum();
    if (bfarm) SetShown("info/tag/Grid/3/guild", false);
}

void BuildUI::CloseClick() {
    Close();
}

void BuildUI::Close() {
    // The main screen comes back here and not in CloseClick, so that other callers such as
    // BoostersDone restore it as well.
    CloseUI();
    MainUI::Instance().Show();
}

}  // namespace foothill
