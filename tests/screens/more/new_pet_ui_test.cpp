/*
 * Checks the hatching of pet eggs, one at a time and ten together, from the staged egg to the pets
 * entered in the collection. The single hatch runs on a clock: Until moves the game to a chosen
 * moment, and the tests look just before and after each part appears. Taps on the background can
 * shorten those waits, and confirming is what spends the eggs.
 */
#include "screens/more/new_pet_ui.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/more_screen_test.h"

namespace foothill {
namespace {

constexpr int kPetEgg = 2001;

class NewPetUITest : public MoreScreenTest {
protected:
    static int Eggs() { return GameData::Instance().GetItemNum(kPetEgg); }
    static bool Shown(const std::string& path) {
        const Ref<Node> node = At("NewPetUI", path);
        return node && node->IsActive();
    }
    static bool Collected(int pet) {
        const auto& book = GameData::Instance().TujianIDList;
        return std::ranges::find(book, pet) != book.end();
    }
    // Runs frames, at thirty a second, until `seconds` have passed since the egg first showed.
    void Until(float seconds) {
        // The part of a frame is cut off, and `shown` then advances by the frames really run, so
        // the error does not build up. From 1.0 to 1.45 is 13.5 frames: 13 are run and `shown`
        // becomes about 1.433. The target must not lie before `shown`, or the frame count turns
        // negative.
        const int frames = static_cast<int>((seconds - shown) * 30);
        Script("frames " + std::to_string(frames) + "\n");
        shown += static_cast<float>(frames) / 30;
    }
    void StageOne() {
        Script("stage NewPetUI\n");
        // Staging already uses up some of the egg's time, so the clock starts from the screen's
        // own state time.
        shown = NewPetUI::Instance().stateTime;
    }

    float shown = 0;
};

TEST_F(NewPetUITest, TheEggCracksThePetComesOutAndConfirmingAdoptsItForOneEgg) {
    StageOne();
    ASSERT_EQ(Eggs(), 3);
    // Leaves at least a few frames before the first check at 1.4.
    ASSERT_LT(shown, 1.3f);
    EXPECT_TRUE(Shown("info/egg"));
    EXPECT_FALSE(Shown("info/pet"));
    Until(1.4f);
    EXPECT_TRUE(Shown("info/egg")) << "the egg shows for a second and a half";
    Until(1.8f);
    EXPECT_TRUE(Shown("info/pet/model"));
    EXPECT_FALSE(Shown("info/egg"));
    EXPECT_FALSE(Shown("info/pet/model/quality"));
    EXPECT_FALSE(Shown("info/pet/model/ok"));
    Until(2.45f);
    EXPECT_TRUE(Shown("info/pet/model/quality")) << "half a second after the pet";
    EXPECT_FALSE(Shown("info/pet/model/ok"));
    Until(2.95f);
    ASSERT_TRUE(Shown("info/pet/model/ok"));

    const int pet = NewPetUI::Instance().petID;
    EXPECT_FALSE(Collected(pet));
    Tap("NewPetUI/info/pet/model/ok");
    EXPECT_EQ(Eggs(), 2);
    EXPECT_TRUE(Collected(pet));
    EXPECT_FALSE(IsOpen("NewPetUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(NewPetUITest, ATapHurriesEachWaitOn) {
    StageOne();
    // Each tap also runs ten frames, a third of a second. Starting below 1.3, three taps reach 2.3
    // at most, while the test above finds the button still hidden at 2.45, so waiting alone could
    // not have shown it.
    Tap("NewPetUI/info/bg");
    EXPECT_TRUE(Shown("info/pet/model"));
    Tap("NewPetUI/info/bg");
    Tap("NewPetUI/info/bg");
    EXPECT_TRUE(Shown("info/pet/model/ok"));
    Tap("NewPetUI/TipPanel");
    Script("frames 10\n");
    EXPECT_FALSE(Shown("TipPanel"));
    EXPECT_EQ(status, 0);
}

TEST_F(NewPetUITest, TenEggsHatchTogetherAndConfirmingAdoptsEachPetForItsEgg) {
    Script("stage NewPetUI-ten\n");
    ASSERT_EQ(Eggs(), 12);
    EXPECT_EQ(NewPetUI::Instance().tenNum, 10);
    Script("frames 40\n");
    EXPECT_TRUE(Shown("info/ten"));
    EXPECT_FALSE(Shown("info/ten/ok"));
    Tap("NewPetUI/info/ten/jump");
    ASSERT_TRUE(Shown("info/ten/ok"));
    const auto& pets = NewPetUI::Instance().petIDList;
    ASSERT_EQ(pets.size(), 10U);
    for (int cell = 0; cell < 10; ++cell) EXPECT_TRUE(Shown("info/ten/Grid/" + std::to_string(cell) + "/model"));
    // `pets` refers to the screen's own list, so a copy is taken before confirming and the check
    // below does not depend on what happens to that list.
    const std::vector<int> hatched = pets;
    Tap("NewPetUI/info/ten/ok");
    EXPECT_EQ(Eggs(), 2);
    for (const int pet : hatched) EXPECT_TRUE(Collected(pet));
    EXPECT_FALSE(IsOpen("NewPetUI"));
    EXPECT_EQ(status, 0);
}

TEST(NewPetUIModeTest, AStackOfOneHatchesAloneAndTenAtMostHatchTogether) {
    const auto one = std::make_shared<ItemData>(kPetEgg, 1);
    NewPetUI::Instance().SetEgg(one, true);
    EXPECT_FALSE(NewPetUI::Instance().bTen);
    one->ChangeNum(24);
    NewPetUI::Instance().SetEgg(one, true);
    // The same stack now holds more than ten, yet tenNum stops at 10. Passing false afterwards
    // chooses the single hatch whatever the stack holds.
    EXPECT_TRUE(NewPetUI::Instance().bTen);
    EXPECT_EQ(NewPetUI::Instance().tenNum, 10);
    NewPetUI::Instance().SetEgg(one, false);
    EXPECT_FALSE(NewPetUI::Instance().bTen);
}

}  // namespace
}  // namespace foothill
