#include "world/objects/loot_list.h"

#include <map>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "units/jingling.h"
#include "world/objects/loot_item.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// The avatar stands at (4448, -3432); this drop lies beyond its screen, so the item lands at once.
constexpr Vec3 kFarDrop{6000, -3400, 0};
constexpr int kAcorn = 50;
constexpr int kElf = 50;

using Items = std::vector<std::shared_ptr<LootItem>>;

class LootListTest : public TownTest {
protected:
    LootListTest() { farm.Load(); }

    std::shared_ptr<LootItem> Drop(Vec3 at) {
        farm.CreateLootItem(kAcorn, 1, at, Vec3(0), false);
        return farm.LootItemList.back();
    }

    void Step(int frames) {
        for (int i = 0; i < frames; ++i) {
            Frame();
            farm.Update();
        }
    }

    Items Listed() const { return {farm.LootItemList.begin(), farm.LootItemList.end()}; }
};

// Items that leave the list during the frame's step let the next one slip into their place, which the step then
// passes over until the next frame, as stepping every item by its index does.
TEST_F(LootListTest, ItemsRisingTogetherLeaveAsAStepByIndexLetsThem) {
    Items items;
    for (int i = 0; i < 6; ++i) items.push_back(Drop(kFarDrop));
    Frame(2);
    for (int i = 1; i <= 4; ++i) {
        ASSERT_EQ(items[i]->State, 1);
        items[i]->SetUP();
    }
    for (int frame = 0; frame < 60 && Listed().size() == 6; ++frame) Step(1);
    EXPECT_EQ(Listed(), (Items{items[0], items[2], items[4], items[5]})) << "the second and fourth rise a frame more";
    Step(1);
    EXPECT_EQ(Listed(), (Items{items[0], items[4], items[5]})) << "and the fourth slips once more";
    Step(1);
    EXPECT_EQ(Listed(), (Items{items[0], items[5]}));
}

// The answers of the tiles' index, put beside what going through the whole list in order finds.
struct Found {
    std::map<std::pair<int, int>, LootItem*> firstOfTile;
    std::set<LootItem*> inArea;
    LootItem* last = nullptr;
};

std::pair<int, int> TileOf(const LootItem& loot) {
    const Vec2 tile = loot.GetTile();
    return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

Found ThroughTheList(const LootList& list, const TileArea& area) {
    Found found;
    for (const auto& loot : list) {
        if (!loot->BDoing() || !loot->Jingling.expired()) continue;
        found.last = loot.get();
        if (!area.Holds(loot->GetTile())) continue;
        found.firstOfTile.emplace(TileOf(*loot), loot.get());
        found.inArea.insert(loot.get());
    }
    return found;
}

Found ByTheIndex(const LootList& list, const TileArea& area) {
    const auto free = [](const LootItem& loot) { return loot.Jingling.expired(); };
    Found found;
    std::map<std::pair<int, int>, LootList::Order> orders;
    const auto first = [&](LootItem& loot, LootList::Order order) {
        const auto tile = TileOf(loot);
        if (!area.Holds(loot.GetTile()) || (orders.contains(tile) && orders[tile] < order)) return;
        orders[tile] = order;
        found.firstOfTile[tile] = &loot;
    };
    for (int column = area.firstColumn; column <= area.lastColumn; ++column) {
        for (int row = area.firstRow; row <= area.lastRow; ++row) {
            list.FirstOn({static_cast<float>(column), static_cast<float>(row)}, free, first);
        }
    }
    list.EachLoose(free, first);
    list.EachInArea(area, free, [&](LootItem& loot, std::uint64_t) { found.inArea.insert(&loot); });
    found.last = list.LastLying(free);
    return found;
}

// Drops seen and unseen, taps, items carried off and claims, in any order: the index of the tiles answers what going
// through the list would, and the list keeps its order.
TEST_F(LootListTest, TheIndexOfTilesAnswersAsTheWholeListWould) {
    std::mt19937 random(11);
    const auto claimer = std::make_shared<Jingling>(kElf, 1);
    const TileArea area{.firstColumn = 60, .lastColumn = 100, .firstRow = 45, .lastRow = 62};
    const auto spread = [&random] { return static_cast<float>(static_cast<int>(random() % 400) - 200); };
    Items dropped;
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 20; ++i) {
            const Vec3 from = random() % 3 == 0 ? farm.PlayerPosition() : kFarDrop;
            dropped.push_back(Drop(from + Vec3(spread(), spread(), 0)));
        }
        for (const auto& loot : Listed()) {
            switch (random() % 24) {
                case 0:
                    if (loot->BDoing()) loot->SetUP();
                    break;
                case 1:
                    farm.JinglingCarreyLoot(*loot);
                    break;
                case 2:
                    loot->Jingling = claimer;
                    break;
                case 3:
                    loot->Jingling.reset();
                    break;
                default:
                    break;
            }
        }
        Step(static_cast<int>(random() % 12));

        const Found expected = ThroughTheList(farm.LootItemList, area);
        const Found indexed = ByTheIndex(farm.LootItemList, area);
        EXPECT_EQ(indexed.firstOfTile, expected.firstOfTile) << "round " << round;
        EXPECT_EQ(indexed.inArea, expected.inArea) << "round " << round;
        EXPECT_EQ(indexed.last, expected.last) << "round " << round;
        Items kept;
        for (const auto& loot : dropped) {
            if (loot->State != 100) kept.push_back(loot);
        }
        EXPECT_EQ(Listed(), kept) << "round " << round;
        EXPECT_EQ(farm.LootItemList.size(), kept.size());
    }
    EXPECT_GT(ThroughTheList(farm.LootItemList, area).firstOfTile.size(), 30u) << "the tiles hold loot";
}

}  // namespace
}  // namespace foothill
