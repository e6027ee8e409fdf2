// The buying rules of the build shop: what a tap on a card refuses, and what it starts.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/reward_data.h"
#include "engine/scene/node_template.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/more/chongwu_choice_ui.h"
#include "screens/more/wuqixiang_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/get_item_pop_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "units/animals.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

// These ids are refused before the level check, so a tap gives the same answer at every level.
constexpr std::array kNotYetOpen = {612, 613, 614};
constexpr char kNotYetOpenText[] = "暂未开放";
// Both ids share one limit, counted under the id in kShrine.
constexpr std::array kShrines = {70, 502};
constexpr int kShrine = 70;
// Must hold the same ids as the list of this name used for the cards' caps.
constexpr std::array kTwiceLevelCaps = {56, 300, 320};
constexpr int kCropBooster = 102;
constexpr int kAnimalBooster = 103;
constexpr char kFanfare[] = "gethero_soundpkg";
constexpr char kConfetti[] = "ConfettiBlastRainbow_effectpkg";
constexpr Vec2 kConfettiAt{0, 300};
constexpr int kPetEgg = 2001;
constexpr int kEggsBought = 5;

// Texts.
constexpr int kLevelNeeded = 1081;
constexpr int kPlotCap = 1122;
constexpr int kLevelCap = 1124;
constexpr int kLimit = 1125;
constexpr int kSameFloor = 1126;
constexpr int kTooLittleGold = 1225;
constexpr int kBuyQuestion = 1241;
constexpr int kTooFewDiamonds = 1243;
constexpr int kCropsRipe = 252054;
constexpr int kProduceReady = 252055;

bool Among(const auto& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

int Level() {
    return FarmData::Instance().Level;
}

}  // namespace

void BuildUI::Refuse(int lid, int needlevel) {
    std::string text = Language::GetLanguage(lid);
    // Callers that pass no level get the text as it stands; the marker is replaced only for a
    // level above 0.
    if (const auto at = text.find("s%"); needlevel > 0 && at != std::string::npos) {
        text.replace(at, 2, std::to_string(needlevel));
    }
    PopWordUI::Instance().Pop(text, 0);
}

// The caps of the kinds that have them; `owned` is what the price counts.
bool BuildUI::PassesCaps(const BuildConfig& row, int& owned) {
    TownMap& town = TownMap::Current();
    if (row.type == EBuildType::EBuildType_farm) {
        // Refuse returns nothing, so the comma expression shows the message and then yields false.
        // The cap compares all plots with the level, while the price counts only those of this id.
        if (town.PlotCount() >= Level()) return Refuse(kPlotCap), false;
        owned = town.GetBuildIDNum(row.id);
    } else if (row.id == 50 || row.id == 500 || row.id == 51 || row.id == 501) {
        owned = SpiritNum(row.id);
        // At level 5 the tenth can still be bought; with 10 owned the next one is refused.
        if (owned >= 2 * Level()) return Refuse(kLevelCap), false;
    } else if (Among(kTwiceLevelCaps, row.id)) {
        owned = town.GetBuildIDNum(row.id);
        if (owned >= 2 * Level()) return Refuse(kLevelCap), false;
    } else if (Among(kShrines, row.id)) {
        if (town.GetBuildIDNum(kShrine) >= row.limitnum) return Refuse(kLimit), false;
        owned = 0;
    } else {
        // The row's tag tells house from town here: tags above 4 are counted in the house.
        owned = row.tag > kHouseTabOffset ? HouseLogic::Instance().GetBuildIDNum(row.id) : town.GetBuildIDNum(row.id);
    }
    // Counted apart from `owned`, which may hold spirits or 0 by now. The row's own limit thus
    // applies on top of the caps above, and a limit of 0 means none.
    const int pieces =
        row.tag > kHouseTabOffset ? HouseLogic::Instance().GetBuildIDNum(row.id) : town.GetBuildIDNum(row.id);
    if (row.limitnum > 0 && pieces >= row.limitnum) return Refuse(kLimit), false;
    // The floor that is already laid cannot be chosen again.
    if (row.type == EBuildType::EBuildType_diban && row.id == HouseLogic::Instance().DibanID)
        return Refuse(kSameFloor), false;
    return true;
}

// The checks run from general to costly: not open, level, diamonds, caps, then ad or gold. Each
// refusal ends the tap, so the player sees one message at most.
void BuildUI::ItemClick(Node& go) {
    const Row<BuildConfig> row = DataManager::Instance().GetBuildConfig(std::stoi(go.Name()));
    if (!row) return;
    if (Among(kNotYetOpen, row->id)) {
        PopWordUI::Instance().Pop(kNotYetOpenText, 0);
        return;
    }
    if (Level() < row->needlevel) return Refuse(kLevelNeeded, row->needlevel);
    // Diamond cards end here whatever the outcome, so the caps and the gold price below do not
    // apply to them.
    if (DiamondClick(row)) return;
    int owned = 0;
    if (!PassesCaps(*row, owned)) return;
    // ABBack takes no argument and reads the choice from seID, so it has to be stored before the
    // ad starts.
    seID = row->id;
    // A price of 0 marks a card paid for by watching an ad. ABBack then delivers it; without an ad
    // manager the tap does nothing.
    if (row->gold == 0) {
        const bool forced = row->id == kCropBooster || row->id == kAnimalBooster;
        if (AdManager::Instance()) AdManager::Instance()->ShowAd(Action::Of(*this, &BuildUI::ABBack), forced);
        return;
    }
    // Gold equal to the price is enough. This line only compares; nothing in this method takes the
    // gold.
    if (GameData::Instance().GetGold() < Price(*row, owned)) return Refuse(kTooLittleGold);
    if (row->type == EBuildType::EBuildType_yugang) {
        FishTankUI::Open(row->id);
        return;
    }
    TownMap::Current().AddEditStart(row->id);
    // The panel is hidden, not closed, so its cards remain and OnShow updates them when it becomes
    // active again.
    gameObject->Hide();
}

// True means that the tap was dealt with, also when the diamonds do not suffice or the player has
// yet to answer.
bool BuildUI::DiamondClick(const Row<BuildConfig>& row) {
    const std::optional<int> price = DiamondPrice(*row);
    if (!price) return false;
    if (GameData::Instance().GetDiamond() < *price) {
        PopWordUI::Instance().Pop(kTooFewDiamonds);
        return true;
    }
    std::string question = Language::GetLanguage(kBuyQuestion);
    if (const auto at = question.find("s%"); at != std::string::npos) question.replace(at, 2, row->name);
    // The answer comes after this method has returned, so row and price are captured by value. The
    // player pays the price that was valid at the tap, even if the level has changed since.
    MessageBoxUI::Instance().OpenMassageConfim(question, [this, row, price = *price](bool yes) {
        if (yes) DiamondBought(row, price);
    });
    return true;
}

void BuildUI::DiamondBought(const Row<BuildConfig>& row, int price) {
    // ABBack picks the booster by seID, and this path does not pass the assignment in ItemClick.
    seID = row->id;
    if (row->type == EBuildType::EBuildType_huafei_jiasuqi) {
        ABBack();
    } else if (row->type == EBuildType::EBuildType_jinglingdan) {
        JintlingDanADBack();
    } else {
        // DiamondPrice gives a price to three types only, so what is left here is the weapon
        // chest.
        WuqixiangOpen();
    }
    GameData::Instance().UseDiamond(price);
}

void BuildUI::JintlingDanADBack() {
    const std::vector<RewardData> eggs = {{RewardData::kItem, kPetEgg, kEggsBought}};
    GameData::Instance().AddItem(kPetEgg, kEggsBought);
    GetItemPopUI::Instance().Open(eggs, false);
    // This counter is what the egg card shows as its owned count.
    GameData::Instance().EggBuyTimes += 1;
}

void BuildUI::WuqixiangOpen() {
    WuqixiangUI::Instance().Open();
}

void BuildUI::ChongwuADBack() {
    ChongwuChoiceUI::Instance().Open();
}

// Reached both after an ad and after a diamond purchase; seID says what was paid for.
void BuildUI::ABBack() {
    if (seID == kAnimalBooster) {
        PopWordUI::Instance().Pop(kProduceReady);
        const auto& animals = FarmLogic::Instance().AnimalList;
        // Walking by index with a copied element keeps no iterator alive across the call, and the
        // size is read again on each pass.
        for (std::size_t i = 0; i < animals.size(); ++i) {
            const auto animal = animals[i];
            animal->ForceChangeShouHuo();
        }
    } else if (seID == kCropBooster) {
        PopWordUI::Instance().Pop(kCropsRipe);
        TownMap::Current().ForceCropsReady();
    } else {
        // Anything but a booster is a piece to place on the map, so it skips the closing and the
        // fanfare below.
        TownMap::Current().AddEditStart(seID);
        // The panel may be gone by the time the ad has ended.
        if (gameObject) gameObject->Hide();
        return;
    }
    BoostersDone();
}

void BuildUI::BoostersDone() {
    // Close brings the main screen back first, and the confetti is attached to that screen.
    Close();
    AudioTools::PlaySound(kFanfare, 1, 1, false);
    ShowConfetti();
}

// The effect may arrive after the town was left; then there is no HUD to show it on.
void BuildUI::ShowConfetti() {
    // The callback captures nothing and looks up both the effect and the screen on arrival, so it
    // does not depend on the shop still being open.
    ResourceManager::Instance().CreateResource(kConfetti, AssetLoadFinish::Fresh([](int, const std::any&) {
                                                   const auto effect =
                                                       ResourceManager::Instance().GetResource<NodeTemplate>(kConfetti);
                                                   const Ref<Node> hud = MainUI::Instance().transform;
                                                   if (!effect || !hud) return;
                                                   Node& shown = effect->Instantiate(hud);
                                                   shown.SetScale(kConfettiScale);
                                                   shown.SetPosition(kConfettiAt);
                                                   shown.DestroyAfter(kConfettiLife);
                                               }));
}

}  // namespace foothill
