// The arrange mode's row button, which lets a straight run of like pieces move with the selected one, and its delete
// button, which takes the selection out of the town for half of what its last piece cost.
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "units/animals.h"
#include "world/edit/edit_manager.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// Works on the arrange mode's selection: BianjiItem is the piece picked, BianjiList the run that
// goes with it, and BianjiAnimal a picked animal. CheckPLBtnState finds the directions in which a
// run exists, and each press of the row button then steps to the next choice through ZhengPL. The
// delete button may ask first; BianjiDelItem then removes piece and run along with their crops and
// spots, pays half the price back and resets the selection.
constexpr int kHintNothing = 1;
constexpr int kAskRun = 1176;
constexpr int kAskBuilding = 1135;
constexpr char kChestStays[] = "仓库无法删除";
constexpr char kGatesStay[] = "小镇出入口无法删除";
constexpr int kFewCoins = 5;
constexpr int kManyCoins = 15;
constexpr int kManyCoinsFrom = 100;

bool MakesRows(EBuildType type) {
    switch (type) {
        case EBuildType_zhalan:
        case EBuildType_shu:
        case EBuildType_fengxiang:
        case EBuildType_flower:
        case EBuildType_buyuxianjing:
        case EBuildType_path:
        case EBuildType_mushroom:
            return true;
        default:
            return false;
    }
}

bool HasGrower(EBuildType type) {
    return type == EBuildType_fengxiang || type == EBuildType_buyuxianjing || type == EBuildType_mushroom;
}

bool HasSpot(EBuildType type) {
    return type == EBuildType_kd || type == EBuildType_duanzaolu || type == EBuildType_qiumen ||
           type == EBuildType_chuansongshi || type == EBuildType_workstation;
}

std::shared_ptr<BuildItem> BuildingOn(const std::vector<std::shared_ptr<BuildItem>>& list, EBuildType type, Vec2 tile) {
    for (const auto& build : list) {
        // Only the type is compared, not the ID, so different pieces of one type can form a run
        // together.
        if (build->buildType == type && build->TileX() == static_cast<int>(tile.x) &&
            build->TileY() == static_cast<int>(tile.y)) {
            return build;
        }
    }
    return nullptr;
}

// Whether the delete button asks first: for a run, a field, a shop or the notice board.
int AskText(const BuildItem& build, bool run) {
    // The run comes first, so its question replaces the one for a single building. Zero means that
    // no question is asked.
    if (run) return kAskRun;
    const bool asks =
        build.buildType == EBuildType_farm || build.buildType == EBuildType_funHouse || build.ID == kNoticeBoardBuild;
    return asks ? kAskBuilding : 0;
}

}  // namespace

void FarmLogic::CheckPLBtnState() {
    if (!BianjiItem) return;
    const BuildItem& build = *BianjiItem;
    if (!MakesRows(build.buildType)) {
        GetTownPort().SetPLBtn(false);
        return;
    }
    GetTownPort().SetPLBtn(true);
    // PlTag is the length of the button's cycle: 0 with no neighbour, 2 with neighbours in one
    // direction, 3 with both. PlIndex counts the presses and starts afresh for each selection.
    PlIndex = PlTag = 0;
    const Vec2 at{static_cast<float>(build.TileX()), static_cast<float>(build.TileY())};
    const auto near = [&](Vec2 step) {
        return BuildingOn(BuildList, build.buildType, at + step) || BuildingOn(BuildList, build.buildType, at - step);
    };
    const bool column = near({0, 1});
    const bool row = near({1, 0});
    if (column && row) {
        PlTag = 3;
    } else if (column || row) {
        PlTag = 2;
    }
}

// Needs a selected piece, which itself stays out of the list. Each side is followed up to its
// first gap: with pieces on columns 3, 4, 5 and 7 and the one on 4 selected, 5 and 3 join and 7
// does not.
void FarmLogic::GatherRun(Vec2 step) {
    const BuildItem& build = *BianjiItem;
    const Vec2 at{static_cast<float>(build.TileX()), static_cast<float>(build.TileY())};
    for (const float sign : {1.0F, -1.0F}) {
        for (Vec2 tile = at + step * sign;; tile += step * sign) {
            const auto member = BuildingOn(BuildList, build.buildType, tile);
            if (!member) break;
            BianjiList.push_back(member);
        }
    }
}

void FarmLogic::ZhengPL() {
    if (!BianjiItem || PlTag == 0) return;
    // The old run is dropped first, so a press that gathers nothing leaves the piece selected
    // alone.
    BianjiListClear();
    if (!MakesRows(BianjiItem->buildType)) return;
    if (PlIndex % PlTag == 0) GatherRun({0, 1});
    // On the first press an empty column passes the turn to the row at once. With PlTag 2 the
    // presses then alternate between run and no run; with PlTag 3 they go column, row, none.
    if (PlIndex == 0 && BianjiList.empty()) PlIndex = 1;
    if (PlIndex % PlTag == 1) GatherRun({1, 0});
    PlIndex += 1;
    for (const auto& member : BianjiList) {
        member->UpdateTileState(0);
        RequestFrame(EditManager::FrameAsset(1, 1), member,
                     {static_cast<float>(-member->OffX), static_cast<float>(-member->OffY)}, true);
    }
}

// The answer acts only on the selection it was asked about.
void FarmLogic::BianjiDelItemClick() {
    if (!BianjiItem) {
        // With no piece selected, the deletion still has a selected animal to deal with.
        BianjiDelItem();
        return;
    }
    const std::shared_ptr<BuildItem> asked = BianjiItem;
    if (const int text = AskText(*asked, !BianjiList.empty()); text != 0) {
        const std::string question = Language::GetLanguage(text) + asked->buildConfig->name + "?";
        MessageBoxUI::Instance().OpenMassageConfim(question, [this, asked](bool yes) {
            if (yes && BianjiItem == asked && FarmState == EFarmState_Bianji) BianjiDelItem();
        });
        return;
    }
    if (asked->buildType == EBuildType_baoxiang) {
        PopWordUI::Instance().Pop(kChestStays, 0);
    } else if (asked->ID == kEntranceBuild || asked->ID == kExitBuild) {
        PopWordUI::Instance().Pop(kGatesStay, 0);
    } else {
        BianjiDelItem();
    }
}

// The caller must hold its own reference to the building, since it is still used here after it has
// left BuildList.
void FarmLogic::RemoveWithBelongings(const std::shared_ptr<BuildItem>& build) {
    build->ReleaseResource();
    build->BRemove = true;
    RemoveBuild(*build);
    const auto drop = [](MapItemBase& item) {
        item.BRemove = true;
        item.ReleaseResource();
    };
    if (HasSpot(build->buildType)) {
        for (const auto& spot : ExItemList) {
            if (spot->ID != build->ID || spot->UID != build->UID) continue;
            // The copy keeps the spot alive through its removal, and the break leaves the loop
            // before the changed list is walked again.
            const auto held = spot;
            drop(*held);
            RemoveExItem(*held);
            break;
        }
    }
    const bool field = build->buildType == EBuildType_farm;
    if (!field && !HasGrower(build->buildType)) return;
    // A field takes all its crops; a hive, trap or bed its one grower.
    for (int i = 0; i < SizeOf(CropsList); ++i) {
        const auto crop = CropsList[static_cast<std::size_t>(i)];
        // Crops are tied to their building by this weak link, not by tile.
        if (crop->BuildParent.lock() != build) continue;
        drop(*crop);
        RemoveCrops(*crop);
        if (!field) return;
        // The next crop has moved into this index, so the index must be visited again.
        --i;
    }
}

// Each member of the run pays back by its own row, counted after its own removal; the caller halves the total.
int FarmLogic::RefundRun() {
    int total = 0;
    for (const auto& member : BianjiList) {
        RemoveWithBelongings(member);
        const BuildConfig& row = *member->buildConfig;
        if (row.gold > 0) total += row.gold + row.addgold * GetBuildIDNum(member->ID);
    }
    BianjiList.clear();
    ++runSerial;
    BianjiSeList.clear();
    return total;
}

void FarmLogic::BianjiDelItem() {
    TownPort& port = GetTownPort();
    if (BianjiItem) {
        const std::shared_ptr<BuildItem> build = BianjiItem;
        RemoveWithBelongings(build);
        if (build->buildType == EBuildType_farm) LiftSprinklers(1);
        const BuildConfig& row = *build->buildConfig;
        // The count is taken after this piece is gone but while its run still stands. For four
        // like pieces with gold 20 and addgold 5, the selected one counts 20 + 5 * 3 = 35 and the
        // run adds 30, 25 and 20; half of 110 is paid back. A row without gold refunds nothing.
        int total = row.gold > 0 ? row.gold + row.addgold * GetBuildIDNum(build->ID) : 0;
        total += RefundRun();
        if (total >= 1) {
            GameData::Instance().AddGold(total / 2);
            // The coin effect goes by the total before halving.
            port.ShowAddGoldEff(total < kManyCoinsFrom ? kFewCoins : kManyCoins);
        }
        BianjiItem = nullptr;
    }
    DestroySelectionFrame();
    if (BianjiAnimal) DeleteAnimal();
    port.SetPLBtn(false);
    port.UpdateBianjiTip(kHintNothing);
    port.SetDelBtn(false);
    port.SetChangeBtn(false);
}

// Needs a selected animal; the local reference keeps it alive until the end.
void FarmLogic::DeleteAnimal() {
    const std::shared_ptr<Animals> animal = BianjiAnimal;
    int refund = 0;
    for (const auto& row : DataManager::Instance().GetBuildList()) {
        if (row.type != EBuildType_dongwu || row.farmid != animal->ID) continue;
        // The animal is still in the list here, hence the minus one, where buildings are counted
        // after removal. With gold 100, addgold 20 and three such animals, (100 + 40) / 2 = 70 is
        // paid back.
        refund = (row.gold + row.addgold * (GetAnimalNum(animal->ID) - 1)) / 2;
        break;
    }
    animal->BRemove = true;
    animal->ReleaseResource();
    RemoveAnimals(*animal);
    BianjiAnimal = nullptr;
    GameData::Instance().AddGold(refund);
    GetTownPort().ShowAddGoldEff(kManyCoins);
}

}  // namespace foothill
