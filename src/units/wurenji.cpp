/*
 * Runs the drone as a small state machine that Update steps each frame: idle counts down and calls
 * Think, Move flies to the chosen target, and the collecting state hovers over it until Collect
 * acts. Think picks one target and stores it in one of four pointers, which Target, TargetNeedsIt
 * and Collect then test in turn. A picked-up loot raises DoingLootNum, so the next Think looks for
 * a chest, and Unload brings the count back to 0. Both waits share the field idletime, which
 * ChangeState sets.
 */
#include "units/wurenji.h"

#include <cstdint>
#include <optional>

#include "core/app_main.h"
#include "data/data_manager.h"
#include "engine/platform/clock.h"
#include "units/animals.h"
#include "units/pulse.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

// Compared with squared distances, so no root is taken: 16000 is about 126.5 pixels.
constexpr float kNear = 16000;  // squared pixels, about two tiles
constexpr int kNearTiles = 3;
constexpr float kIdleWait = 1;
constexpr float kAfterWork = 0.5F;
constexpr float kCollectTime = 0.4F;
constexpr float kPulseStep = 0.015F;
constexpr float kPulseTop = 1.2F;
constexpr float kPulseBottom = 1;

// The first near candidate at once, otherwise the nearest one (the first on ties).
template <typename List, typename Fit>
auto NearOrNearest(const List& list, Vec3 from, Fit fit) -> typename List::value_type {
    // Starts out null, which is also the answer when nothing in the list fits.
    typename List::value_type nearest;
    float best = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto candidate = list[i];
        if (!fit(*candidate)) continue;
        const float distance = FarmLogic::GetDistanceD(from, candidate->Position());
        // List order wins over distance among near ones: with squared distances 15000 and then
        // 400, the first is returned. With 90000 and then 40000 neither is near, and the second
        // wins as the nearest.
        if (distance < kNear) return candidate;
        if (!nearest || distance < best) {
            nearest = candidate;
            best = distance;
        }
    }
    return nearest;
}

// Clears the claim only if it is still this drone's own, so a target that another one has claimed
// since keeps its claim.
template <typename Target>
void Unclaim(const std::shared_ptr<Target>& target, const Jingling* self) {
    if (target && target->Jingling.lock().get() == self) target->Jingling.reset();
}

}  // namespace

Wurenji::Wurenji(int id, int uid) : Jingling(id, uid) {
    modelstr = "wurenji_modelpkg";
}

void Wurenji::Instance() {
    Node& made = MakeModel("jingling_wurenji");
    ChangeState(EAIState_idle);
    // The list may already hold ids at this point. The icon and the count are rebuilt from it, and
    // a count above 0 makes the first Think head for a chest.
    for (const int id : DoingLootIDList) AddLootItem(id);
    DoingLootNum = SizeOf(DoingLootIDList);
    SpTrans = made.Find("Panel/sp");
}

void Wurenji::AddLootItem(int id) {
    const auto item = modelTrans ? modelTrans->Find("Panel/item") : Ref<Node>();
    if (!item) return;
    item->Show();
    auto& sprite = item->Get<Sprite>();
    const auto config = DataManager::Instance().GetItemConfig(id);
    sprite.SetSprite(config ? config->icon : std::string());
    sprite.SetSize(CarriedIconSize(id, sprite.NominalSize()).size);
}

// Sets the timer that goes with the state: 1 second of idling or 0.4 of collecting. Move touches
// neither the timer nor the effect, as Fly does not read the timer in that state.
void Wurenji::ChangeState(EAIState state) {
    currentState = state;
    const auto effect = modelTrans ? modelTrans->Find("Panel/eff") : Ref<Node>();
    if (state == EAIState_wurenjieff) {
        idletime = kCollectTime;
        if (effect) effect->Show();
    } else if (state == EAIState_idle) {
        idletime = kIdleWait;
        if (effect) effect->Hide();
    }
}

void Wurenji::UpdateSpScale() {
    if (AppMain::ScreenScale < 2) {
        ScaleValuePos3 = Vec3(1);
        return;
    }
    // The step is a fixed amount for each call, not scaled by time, so calling this once per drone
    // would speed up the pulse they all share.
    StepPulse(scalesValue, scalesType, kPulseStep, kPulseBottom, kPulseTop);
    ScaleValuePos3 = Vec3(scalesValue);
}

void Wurenji::ReleaseTargets() {
    // Claims are cleared while the pointers still lead to the targets. Dropping the pointers first
    // would leave a trap or animal claimed, and the choosers skip claimed ones.
    Unclaim(DoingBuyu, this);
    Unclaim(DoingAni, this);
    DoingAni = nullptr;
    DoingLootItem = nullptr;
    DoingAimBox = nullptr;
    DoingBuyu = nullptr;
}

// Traps before animals before loot; while carrying, only a chest.
void Wurenji::Think() {
    // Starting with no target keeps at most one of the four pointers set after a choice. It also
    // frees the drone's own claim, so that it may choose the same trap or animal again.
    ReleaseTargets();
    if (DoingLootNum > 0) {
        ChooseChest();
        return;
    }
    // Evaluation stops at the first success, so a single target is claimed. Calling all three
    // beforehand would claim up to three.
    if (ChooseTrap() || ChooseAnimal() || ChooseLoot()) {
        ChangeState(EAIState_Move);
        return;
    }
    // Starts the one-second wait again, which keeps the lists from being searched every frame
    // while there is nothing to do.
    ChangeState(EAIState_idle);
}

bool Wurenji::ChooseTrap() {
    const auto trap = NearOrNearest(FarmLogic::Instance().CropsList, Position(), [](Crops& crop) {
        return crop.eMapItem == EMapItem_buyuxianjing && crop.BDoing() && crop.Jingling.expired();
    });
    if (!trap) return false;
    DoingBuyu = trap;
    // The claim makes expired() false for other drones. It is a weak reference, so it lapses by
    // itself when the drone is destroyed.
    trap->Jingling = Self();
    return true;
}

bool Wurenji::ChooseAnimal() {
    const auto animal = NearOrNearest(FarmLogic::Instance().AnimalList, Position(),
                                      [](Animals& one) { return one.BDoing() && one.Jingling.expired(); });
    if (!animal) return false;
    DoingAni = animal;
    animal->Jingling = Self();
    return true;
}

// A near loot at once, the first of the list; otherwise the last one lying in the list. A near one lies on a tile at
// most three from the drone's, as tiles are 64 pixels and near is under 127.
bool Wurenji::ChooseLoot() {
    const auto& list = FarmLogic::Instance().LootItemList;
    const Vec3 at = Position();
    const auto free = [](const LootItem& loot) { return loot.Jingling.expired(); };
    LootItem* chosen = nullptr;
    std::uint64_t first = 0;
    list.EachInArea(TileArea::Around(PixelToTile({at.x, at.y}), kNearTiles), free,
                    [&](LootItem& loot, std::uint64_t order) {
                        // Loot may be visited out of list order, so the lowest order wins: of near
                        // ones visited as 7, 3, 9, the 7 is taken, the 3 replaces it and the 9 is
                        // passed over. The order is tested first, which spares the distance.
                        if ((chosen && order > first) || FarmLogic::GetDistanceD(at, loot.Position()) >= kNear) return;
                        chosen = &loot;
                        first = order;
                    });
    if (!chosen) chosen = list.LastLying(free);
    if (!chosen) return false;
    DoingLootItem = chosen->shared_from_this();
    chosen->Jingling = Self();
    return true;
}

// With no chest in the town the drone stays idle and decides again next frame.
void Wurenji::ChooseChest() {
    // A chest is not claimed, so several drones may be on their way to the same one.
    const auto chest = NearOrNearest(FarmLogic::Instance().BuildList, Position(), [](BuildItem& building) {
        return building.buildType == EBuildType::EBuildType_baoxiang;
    });
    if (!chest) return;
    DoingAimBox = chest;
    ChangeState(EAIState_Move);
}

void Wurenji::Update() {
    if (!RootTrans) return;
    if (AppMain::ScreenScale > 1 && SpTrans && FarmLogic::Instance().BInScreen(Position())) {
        SpTrans->SetScale(Vec2(ScaleValuePos3));
    }
    switch (currentState) {
        case EAIState_idle:
            idletime -= Clock::Delta();
            if (idletime < 0) Think();
            break;
        case EAIState_Move:
        // Flying goes on while collecting, so the drone stays with an animal that moves during the
        // wait.
        case EAIState_wurenjieff:
            Fly();
            break;
        default:
            break;
    }
}

// A trap or animal taken off the map while the drone is on its way is let go.
std::optional<Vec3> Wurenji::Target() {
    if (DoingBuyu && DoingBuyu->BRemove) {
        Unclaim(DoingBuyu, this);
        DoingBuyu = nullptr;
        ChangeState(EAIState_idle);
        return std::nullopt;
    }
    if (DoingAni && DoingAni->BRemove) {
        Unclaim(DoingAni, this);
        DoingAni = nullptr;
        ChangeState(EAIState_idle);
        return std::nullopt;
    }
    if (DoingBuyu) return DoingBuyu->Position();
    if (DoingAni) return DoingAni->Position();
    // Loot is judged by BDoing alone. Once it no longer lies ready, the drone turns idle, and the
    // next Think clears the pointer.
    if (DoingLootItem) {
        if (DoingLootItem->BDoing()) return DoingLootItem->Position();
        ChangeState(EAIState_idle);
        return std::nullopt;
    }
    // Removal of a chest is not tested here but on unloading, so the drone completes the flight
    // first.
    if (DoingAimBox) return DoingAimBox->Position();
    ChangeState(EAIState_idle);
    return std::nullopt;
}

void Wurenji::Fly() {
    const auto target = Target();
    if (!target) return;
    // The speed is in pixels a second: at 200, a frame of 0.02 seconds moves the drone by at most
    // 4 pixels.
    const Vec2 next = MoveTowards(Vec2(Position()), Vec2(*target), Clock::Delta() * static_cast<float>(moveSpeed));
    SetPosition({next.x, next.y, 0});
    SetDepth(MapDepth(next.y));
    if (currentState == EAIState_Move) {
        if (!FarmLogic::BDistance({next.x, next.y, 0}, *target, kArrival)) return;
        // The target may have been emptied during the flight. Then the collecting wait is skipped
        // and the drone goes idle.
        ChangeState(TargetNeedsIt() ? EAIState_wurenjieff : EAIState_idle);
        return;
    }
    idletime -= Clock::Delta();
    if (idletime > 0) return;
    Collect();
}

bool Wurenji::TargetNeedsIt() const {
    if (DoingAni) return DoingAni->BDoing();
    if (DoingLootItem) return DoingLootItem->BDoing();
    // With no animal, loot or trap set the target is a chest, which can take a delivery at any
    // time, hence true.
    return !DoingBuyu || DoingBuyu->BDoing();
}

void Wurenji::Collect() {
    // Readiness is tested once more, as it may have changed during the 0.4 seconds of waiting. A
    // target that is no longer ready is left alone.
    if (DoingBuyu && DoingBuyu->BDoing()) {
        DoingBuyu->Attacked(Position());
        Unclaim(DoingBuyu, this);
        DoingBuyu = nullptr;
    } else if (DoingAni && DoingAni->BDoing()) {
        DoingAni->Attacked(Position());
        Unclaim(DoingAni, this);
        DoingAni = nullptr;
    } else if (DoingLootItem && DoingLootItem->BDoing()) {
        const auto loot = DoingLootItem;
        // A count above 0 is what sends the next Think to a chest instead of to new work.
        DoingLootNum = 1;
        DoingLootIDList.push_back(loot->ID);
        AddLootItem(loot->ID);
        loot->State = static_cast<int>(LootState::kCarried);
        FarmLogic::Instance().JinglingCarreyLoot(*loot);
        DoingLootItem = nullptr;
    } else if (DoingAimBox) {
        Unload();
        // The state is idle here only if Unload found the chest removed. Returning keeps the full
        // one-second wait that it set.
        if (currentState == EAIState_idle) return;
    }
    ChangeState(EAIState_idle);
    // Has to follow ChangeState, which sets the wait to 1 second; this shortens it to half a
    // second after work.
    idletime = kAfterWork;
}

// A chest removed meanwhile keeps the item on board for the next flight.
void Wurenji::Unload() {
    if (const auto item = modelTrans ? modelTrans->Find("Panel/item") : Ref<Node>()) item->Hide();
    if (DoingAimBox->BRemove) {
        DoingAimBox = nullptr;
        ChangeState(EAIState_idle);
        return;
    }
    for (const int id : DoingLootIDList) {
        DoingAimBox->AddItem(id);
        DoingAimBox->UpdateBoxNum();
    }
    DoingAimBox = nullptr;
    // The count and the list are emptied together. A count left above 0 would send the drone to a
    // chest with nothing to deliver.
    DoingLootNum = 0;
    DoingLootIDList.clear();
}

}  // namespace foothill
