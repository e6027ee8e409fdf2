/*
 * Pins down how ObjectPool bounds, rents, resets and shrinks its objects, and how QuickList grows
 * and removes items. Objects leave the pool as shared pointers and go back by the key the pool
 * gives for them. One pooled type can be reset and the other can describe itself, and the pool
 * treats each accordingly.
 */
#include "core/object_pool.h"

#include <gtest/gtest.h>

#include "core/quick_list.h"

namespace foothill {
namespace {

struct Pooled : IPooledObjSupporter {
    int value = 0;
    void Reset() override { value = 0; }
    void Dispose() override {}
};

TEST(ObjectPool, InitializeBoundsItsCounts) {
    ObjectPool<Pooled> timers("Pooled");
    timers.Initialize(20, 512);
    // The shrink point lies one below the least count: 20 gives 19.
    EXPECT_EQ(timers.ShrinkPoint(), 19);
    ObjectPool<Pooled> tiny("Pooled");
    // Zero counts are raised to a least of 1 and a most of 2, which puts the shrink point at 0.
    tiny.Initialize(0, 0);
    EXPECT_EQ(tiny.MinObjCount(), 1);
    EXPECT_EQ(tiny.MaxObjCount(), 2);
    EXPECT_EQ(tiny.ShrinkPoint(), 0);
}

TEST(ObjectPool, RentsUpToItsMostAndReturnsObjectsReset) {
    ObjectPool<Pooled> pool("Pooled");
    pool.Initialize(1, 2);
    const auto first = pool.RentObject();
    const auto second = pool.RentObject();
    ASSERT_TRUE(first && second);
    // With both objects out the pool is at its most, so renting gives null.
    EXPECT_EQ(pool.RentObject(), nullptr);
    first->value = 7;
    pool.GiveBackObject(pool.KeyOf(*first));
    const auto again = pool.RentObject();
    // The idle object is handed out again, with the 7 written above cleared by Reset.
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->value, 0);
    EXPECT_EQ(pool.PrintPoolStatus(), "Object Type:Pooled -> (Current:2/Idle:0/Max:2)");
}

TEST(ObjectPool, ShrinksToItsLeastWhenMostlyIdle) {
    ObjectPool<Pooled> pool("Pooled");
    pool.Initialize(20, 512);
    std::vector<std::shared_ptr<Pooled>> rented;
    for (int i = 0; i < 300; ++i) rented.push_back(pool.RentObject());
    // Shrinking waits until fewer than 19 are rented.
    for (int i = 19; i < 300; ++i) pool.GiveBackObject(pool.KeyOf(*rented[static_cast<std::size_t>(i)]));
    // 281 of 300 went back, which leaves 19 rented: not yet below the shrink point.
    EXPECT_EQ(pool.CurObjCount(), 300);
    pool.GiveBackObject(pool.KeyOf(*rented[0]));
    // The next return leaves 18 rented, so the pool drops to its least of 20, and 20 - 18 = 2 are
    // idle.
    EXPECT_EQ(pool.CurObjCount(), 20);
    EXPECT_EQ(pool.IdleObjCount(), 2);
}

struct Named {
    int id = 0;
    std::string ToString() const { return "named " + std::to_string(id); }
};

TEST(ObjectPool, SeeEveryNodeLogsEachObjectInCreationOrder) {
    ObjectPool<Named> named("Named");
    named.Initialize(2, 10);
    auto first = named.RentObject();
    auto second = named.RentObject();
    first->id = 2;
    second->id = 1;
    ObjectPool<Pooled> plain("Pooled");
    plain.Initialize(2, 10);
    auto one = plain.RentObject();
    LogCapture log;
    named.SeeEveryNode();
    plain.SeeEveryNode();
    const auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "named 2");
    EXPECT_EQ(lines[1].text, "named 1");
    // Pooled has no ToString, so its object is logged under the name given to the pool.
    EXPECT_EQ(lines[2].text, "Pooled");
}

TEST(QuickList, GrowsAndRemovesAsWritten) {
    QuickList<int> list;
    for (int i = 0; i < 9; ++i) list.Add(i);
    EXPECT_EQ(list.Capacity(), 32);
    QuickList<int> sixteen(16);
    for (int i = 0; i < 17; ++i) sixteen.Add(i);
    EXPECT_EQ(sixteen.Capacity(), 32);
    // The capacity doubles when an item no longer fits: the 17th took it from 16 to 32, the 33rd
    // takes it to 64.
    for (int i = 17; i < 33; ++i) sixteen.Add(i);
    EXPECT_EQ(sixteen.Capacity(), 64);

    QuickList<int> fives;
    for (int value : {5, 7, 5}) fives.Add(value);
    // Takes out the first match alone, leaving 7 and 5. The two RemoveAt calls after it are out of
    // range and change nothing, whereas reading out of range throws.
    fives.Remove(5);
    fives.RemoveAt(2);
    fives.RemoveAt(-1);
    ASSERT_EQ(fives.Count(), 2);
    EXPECT_EQ(fives[0], 7);
    EXPECT_EQ(fives[1], 5);
    EXPECT_EQ(fives.ToArray().size(), 2u);
    EXPECT_THROW(fives[2], std::out_of_range);
}

}  // namespace
}  // namespace foothill
