#include "units/jingling.h"

#include <cctype>
#include <map>
#include <random>

#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "units/animals.h"
#include "units/wurenji.h"
#include "world/objects/loot_item.h"
#include "world/town_test.h"

namespace foothill {
namespace {

constexpr int kHen = 30;
constexpr int kCow = 31;
constexpr int kSlime = 40;
constexpr int kOstrich = 34;

class ElvesTest : public TownTest {
protected:
    ElvesTest() {
        // The workers are left alone: no hero comes to town.
        StopArrivals();
        farm.Load();
        Frame(3);
    }

    // A frame of the town as its HUD runs it.
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            farm.Update();
        }
    }

    std::shared_ptr<Jingling> Elf() const { return farm.JinglingList.front(); }

    // A worker placed on a tile, its model built, waiting a moment before it decides.
    template <typename T = Jingling>
    std::shared_ptr<T> Place(int id, Vec2 tile) {
        farm.AddBuild(id, static_cast<int>(tile.x), static_cast<int>(tile.y));
        const auto worker = std::static_pointer_cast<T>(farm.JinglingList.back());
        for (int frame = 0; frame < 10 && !worker->RootTrans; ++frame) Frame();
        EXPECT_TRUE(worker->RootTrans);
        worker->idletime = 100;
        return worker;
    }
    void Block(int x, int y) { map.UpdateTileState(y, x, false); }
    void WallIn(Vec2 tile) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx != 0 || dy != 0) Block(static_cast<int>(tile.x) + dx, static_cast<int>(tile.y) + dy);
            }
        }
    }
    void Carry(Jingling& elf, std::vector<int> items) {
        elf.DoingLootIDList = items;
        elf.DoingLootNum = SizeOf(items);
        for (const int item : items) elf.AddLootItem(item);
    }
    std::shared_ptr<LootItem> Drop(int item, Vec2 tile) {
        farm.CreateLootItem(item, 1, TileCentre(tile), TileCentre(tile), false);
        const auto loot = farm.LootItemList.back();
        Tick(20);
        return loot;
    }

    static int Bag(int item) { return GameData::Instance().GetItemNum(item); }
    // Nodes on the map but for the depth groups, of which the map has a fixed number.
    static int Nodes(const Node& node) {
        const std::string& name = node.Name();
        int count = name.size() > 1 && name[0] == 'p' && std::isdigit(name[1]) ? 0 : 1;
        for (const auto& child : node.AllChildren()) count += Nodes(*child);
        return count;
    }
};

// Where a worker has been and what it was doing, so that one that stands still for good shows.
struct Watch {
    Vec3 at{0};
    EAIState state = EAIState_null;
    float since = 0;
    float longest = 0;

    // A drone with nothing to fetch rests where it is.
    void See(const Jingling& worker, float now) {
        const bool resting = worker.ID == kDroneId && worker.currentState == EAIState_idle && worker.DoingLootNum == 0;
        if (resting || worker.Position() != at || worker.currentState != state) {
            at = worker.Position();
            state = worker.currentState;
            since = now;
        }
        longest = std::max(longest, now - since);
    }
};

TEST_F(ElvesTest, LeftAloneForTwoHoursTheWorkersHarvestMineCarryAndCollectWithoutGettingStuck) {
    farm.AddBuild(kElfId, 68, 50);
    farm.AddBuild(kDroneId, 69, 50);
    for (const int animal : {kHen, kCow, kSlime, kOstrich}) farm.AddBuild(animal, 68, 52);
    Tick(3);
    const int ore = Bag(52) + Bag(51) + Bag(54);
    const int eggs = Bag(281) + Bag(282) + Bag(283);
    const int pumpkins = Bag(farm.CropsList.front()->config->loot_id.front());
    std::map<const Jingling*, Watch> watches;
    int nodes_at_half_hour = 0;
    const float start = Clock::Time();
    for (int frame = 1; frame <= 2 * 60 * 60 * 30; ++frame) {
        Tick();
        const float now = Clock::Time();
        for (const auto& worker : farm.JinglingList) watches[worker.get()].See(*worker, now);
        if (frame == 30 * 60 * 30) nodes_at_half_hour = Nodes(*farm.UnitParent);
    }
    EXPECT_NEAR(Clock::Time() - start, 7200, 5);
    for (const auto& [worker, watch] : watches) EXPECT_LT(watch.longest, 30) << "worker " << worker->ID;
    EXPECT_GT(Bag(52) + Bag(51) + Bag(54), ore + 10) << "elves bring mined items to the chest";
    EXPECT_GT(Bag(281) + Bag(282) + Bag(283), eggs) << "the drone collects the hen's produce";
    EXPECT_GT(Bag(farm.CropsList.front()->config->loot_id.front()), pumpkins) << "the field is harvested";
    EXPECT_LE(farm.LootItemList.size(), 12U) << "loot does not pile up";
    EXPECT_LE(Nodes(*farm.UnitParent), nodes_at_half_hour + 20);
}

// With no route an elf goes into the mine, or unloads, where it stands rather than where it last aimed.
TEST_F(ElvesTest, AnElfWithNoRouteVisitsTheMineAndTheChestOnTheSpot) {
    const auto miner = Place(kElfId, {66, 61});
    WallIn({66, 61});
    const Vec3 stands = miner->Position();
    miner->MineThink();
    EXPECT_TRUE(log.Contains("not find path kdex"));
    for (int frame = 0; frame < 30 * 6 && miner->DoingLootNum == 0; ++frame) Tick();
    EXPECT_EQ(miner->DoingLootNum, 3);
    EXPECT_LT(glm::distance(Vec2(miner->Position()), Vec2(stands)), 6.0F);

    // The chest's right side is reachable, so it is chosen, but both sides that the elf then tries are closed pockets.
    farm.AddBuild(52, 70, 58);
    for (const auto& [x, y] : {std::pair{68, 57},
                               {69, 57},
                               {70, 57},
                               {68, 58},
                               {70, 58},
                               {68, 59},
                               {69, 59},
                               {71, 59},
                               {69, 60},
                               {70, 60},
                               {71, 60}}) {
        Block(x, y);
    }
    const auto porter = Place(kElfId, {66, 58});
    Carry(*porter, {281});
    const int eggs = Bag(281);
    const Vec3 waits = porter->Position();
    porter->MoveToBox();
    EXPECT_TRUE(log.Contains("not find path box"));
    EXPECT_EQ(porter->currentState, EAIState_MoveBox);
    Tick(2);
    EXPECT_EQ(Bag(281), eggs + 1);
    EXPECT_EQ(porter->DoingLootNum, 0);
    EXPECT_EQ(porter->Position(), waits);
}

// The same farm's crops are taken however far away they are; after nine crop jobs in a row the elf does something else.
TEST_F(ElvesTest, AnElfStaysWithItsFarmButNotForMoreThanNineJobs) {
    const auto elf = Place(kElfId, {66, 65});
    for (const auto& crop : farm.CropsList) crop->State = 0;
    const auto ripe = farm.CropsList.back();
    ripe->State = kCropRipe;
    ripe->HP = 1;
    const auto field = ripe->BuildParent.lock();
    ASSERT_TRUE(field);

    elf->lastFarmID = field->UID;
    elf->Think();
    EXPECT_EQ(elf->DoingItem, ripe) << "twenty rows away, but on the last farm";
    EXPECT_EQ(ripe->Jingling.lock(), elf);
    EXPECT_EQ(elf->farmdongIndex, 1);

    elf->lastFarmID = field->UID;
    elf->farmdongIndex = 9;
    elf->Think();
    EXPECT_FALSE(elf->DoingItem);
    EXPECT_TRUE(ripe->Jingling.expired()) << "the claim is let go when the elf decides again";
    EXPECT_EQ(elf->farmdongIndex, 0);
    EXPECT_EQ(elf->lastFarmID, 0);
}

TEST_F(ElvesTest, AnElfCarriesUpToSixItemsAndDropsThemWhenThereIsNoChest) {
    const auto elf = Place(kElfId, {66, 60});
    const auto near = Drop(52, {68, 60});
    Carry(*elf, {51, 51, 51, 51, 51});
    elf->Think();
    EXPECT_EQ(elf->DoingLootItem, near) << "five carried: one more is picked up";
    Tick(60);
    EXPECT_EQ(elf->DoingLootNum, 6);
    EXPECT_EQ(elf->currentState, EAIState_MoveBox) << "six carried: off to the chest";
    ASSERT_TRUE(elf->DoingAimBox);

    farm.RemoveBuild(*elf->DoingAimBox);
    elf->Think();
    EXPECT_EQ(elf->DoingLootNum, 0);
    EXPECT_TRUE(elf->DoingLootIDList.empty());
    EXPECT_EQ(farm.LootItemList.size(), 6U) << "what it carried lies where it stood";
}

// What an elf's loot search must choose, as the rule reads: through the loot list in order, each item lying free
// within reach that a route of at most `len` cells leads to; with the short reach the first, otherwise the shortest,
// the first of equals, and at once the first that is shorter than six cells.
struct Chosen {
    std::shared_ptr<LootItem> loot;
    AStarRoute route;
};
Chosen ByARouteToEveryItem(const Jingling& elf, int len) {
    Chosen best;
    for (const auto& loot : FarmLogic::Instance().LootItemList) {
        const Vec2 gap = loot->GetTile() - elf.PosTile;
        if (!loot->BDoing() || !loot->Jingling.expired() || gap.x * gap.x + gap.y * gap.y > float(len * len)) continue;
        const auto route = MapManager::Instance().FindPath(elf.PosTile, loot->GetTile());
        if (!route || SizeOf(*route) > len || (best.loot && route->size() >= best.route.size())) continue;
        best = {loot, *route};
        if (len == 5 || best.route.size() < 6) break;
    }
    return best;
}

// Walls and hundreds of items, some of them claimed, many sharing a tile, around an elf put down here and there.
TEST_F(ElvesTest, AnElfTakesTheLootAndTheRouteThatARouteToEveryItemWouldGive) {
    std::mt19937 random(3);
    const auto around = [&random](int from, int span) { return static_cast<float>(from + random() % span); };
    const auto elf = Place(kElfId, {66, 60});
    const auto other = Place(kElfId, {60, 60});
    for (int i = 0; i < 70; ++i) Block(static_cast<int>(around(56, 20)), static_cast<int>(around(50, 20)));
    for (int i = 0; i < 400; ++i) {
        farm.CreateLootItem(52 + i % 3, 1, TileCentre({around(56, 20), around(50, 20)}), Vec3(0), false);
    }
    Tick(30);  // every item lies
    for (const auto& loot : farm.LootItemList) {
        if (random() % 5 == 0) loot->Jingling = other;
    }
    int taken = 0;
    for (int trial = 0; trial < 80; ++trial) {
        elf->SetPosition(TileCentre({around(58, 16), around(52, 16)}));
        elf->ReSetTile();
        for (const int len : {5, 8}) {
            const Chosen expected = ByARouteToEveryItem(*elf, len);
            ASSERT_EQ(elf->ThinkLoot(len), expected.loot != nullptr) << "trial " << trial << ", reach " << len;
            if (!expected.loot) continue;
            ++taken;
            EXPECT_EQ(elf->DoingLootItem, expected.loot) << "trial " << trial << ", reach " << len;
            // The route's first cell, where the elf stands, is the first place it aims at.
            EXPECT_EQ(elf->MoveList, AStarRoute(expected.route.begin() + 1, expected.route.end()));
            expected.loot->Jingling.reset();
            elf->DoingLootItem = nullptr;
        }
    }
    EXPECT_GT(taken, 80) << "most searches find something";
}

TEST_F(ElvesTest, FourItemsAreUnloadedOneEveryTenthOfASecondFromTheTopOfTheStack) {
    const auto elf = Place(kElfId, {70, 49});
    Carry(*elf, {51, 52, 53, 54});
    const Node& stack = elf->RootTrans->Child("Panel/Grid");
    ASSERT_EQ(stack.ChildCount(), 4);
    const Vec2 top = stack.ChildAt(3).Position();
    elf->Think();
    for (int frame = 0; frame < 300 && elf->currentState != EAIState_MoveBox_addItemeff; ++frame) Tick();
    ASSERT_EQ(elf->currentState, EAIState_MoveBox_addItemeff);
    const int coal = Bag(51);
    std::vector<int> left;
    for (int frame = 0; frame < 15; ++frame) {
        Tick();
        left.push_back(SizeOf(elf->DoingLootIDList));
        if (left.back() != 3) continue;
        const auto icons = stack.LivingChildren();
        ASSERT_EQ(icons.size(), 3U);
        for (const auto& icon : icons) EXPECT_LT(icon->Position().y, top.y) << "the top icon goes first";
    }
    EXPECT_EQ(left.front(), 3);
    EXPECT_EQ(std::count(left.begin(), left.end(), 2), 3) << "a tenth of a second apart";
    EXPECT_TRUE(elf->DoingLootIDList.empty());
    EXPECT_EQ(Bag(51), coal + 1);
    EXPECT_TRUE(stack.LivingChildren().empty());
    EXPECT_EQ(elf->currentState, EAIState_idle);
}

TEST_F(ElvesTest, TwoElvesAtOneEntranceComeOutASecondApart) {
    const auto first = Place(kElfId, {73, 46});
    const auto second = Place(kElfId, {73, 46});
    for (const auto& elf : {first, second}) {
        elf->kdItemex = farm.GetExItem(211);
        ASSERT_TRUE(elf->kdItemex);
        elf->ChangeState(EAIState_MoveKd_wait);
        EXPECT_FALSE(elf->RootTrans->IsActive());
    }
    float out[2] = {0, 0};
    for (int frame = 0; frame < 30 * 10; ++frame) {
        Tick();
        for (int i = 0; i < 2; ++i) {
            const auto& elf = i == 0 ? first : second;
            if (out[i] == 0 && elf->DoingLootNum == 3) out[i] = Clock::Time();
        }
    }
    ASSERT_GT(out[0], 0);
    ASSERT_GT(out[1], 0);
    EXPECT_NEAR(std::abs(out[1] - out[0]), 1, 0.05);
    EXPECT_TRUE(first->RootTrans->IsActive());
}

class DroneTest : public ElvesTest {
protected:
    // The town's first elf stays home, so that the drone alone takes loot.
    DroneTest() { Elf()->idletime = 1e6F; }

    std::shared_ptr<Animals> Animal(int id, Vec2 tile, bool ready) {
        farm.AddBuild(id, static_cast<int>(tile.x), static_cast<int>(tile.y));
        const auto animal = farm.AnimalList.back();
        Frame(3);
        if (ready) animal->SetLoop(true);
        return animal;
    }
};

// The arrange mode can delete an animal that the drone is flying to: it is let go, and nothing drops.
TEST_F(DroneTest, AnAnimalDeletedOnTheWayIsLetGo) {
    const auto drone = Place<Wurenji>(kDroneId, {66, 60});
    const auto hen = Animal(kHen, {73, 60}, true);
    drone->Think();
    ASSERT_EQ(drone->DoingAni, hen);
    EXPECT_EQ(hen->Jingling.lock(), drone);
    Tick(10);
    hen->OnDie();
    Tick();
    EXPECT_EQ(drone->currentState, EAIState_idle);
    EXPECT_FALSE(drone->DoingAni);
    EXPECT_TRUE(hen->Jingling.expired());
    Tick(90);
    EXPECT_TRUE(farm.LootItemList.empty());
    EXPECT_EQ(hen->LootState, 1) << "nothing was collected from it";
}

TEST_F(DroneTest, AnimalsComeBeforeLootAndOfFarLootTheLastIsTaken) {
    const auto drone = Place<Wurenji>(kDroneId, {66, 60});
    Drop(52, {70, 64});
    const auto last = Drop(53, {74, 64});
    const auto cow = Animal(kCow, {75, 50}, true);
    drone->Think();
    EXPECT_EQ(drone->DoingAni, cow);
    cow->SetLoop(false);
    drone->Think();
    EXPECT_EQ(drone->DoingLootItem, last) << "none is near, so the last one";
    const auto near = Drop(54, {67, 60});
    drone->Think();
    EXPECT_EQ(drone->DoingLootItem, near);

    for (int frame = 0; frame < 30 * 5 && drone->DoingLootNum == 0; ++frame) Tick();
    EXPECT_EQ(drone->DoingLootIDList, std::vector<int>{54});
    EXPECT_TRUE(drone->RootTrans->Child("Panel/item").IsActive());
    const int stone = Bag(54);
    for (int frame = 0; frame < 30 * 30 && drone->DoingLootNum > 0; ++frame) Tick();
    EXPECT_EQ(Bag(54), stone + 1) << "flown to the chest";
}

}  // namespace
}  // namespace foothill
