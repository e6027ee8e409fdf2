/*
 * Checks how pets pick animation frames, follow the player's trail and mirror their models. The
 * fixture loads the tables and sets a player and a trail point on the port; a test then moves that
 * point and calls Update to see the pet's position, facing and state change. Sheet pets and hero
 * pets are both covered, and they mirror in opposite directions.
 */
#include "units/pet.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "units_test.h"

namespace foothill {
namespace {

class PetTest : public UnitsTest {
protected:
    PetTest() {
        LoadTables();
        port.player = std::make_shared<Player>(1);
        port.trail = {300, -300, 0};
    }

    template <class Kind>
    std::shared_ptr<Kind> Make(int id, int slot) {
        // The model is not there as soon as LoadAndInstance returns, so two frames are run before
        // the pet is handed to the test.
        auto pet = std::make_shared<Kind>(id, slot);
        pet->LoadAndInstance();
        Frame(2);
        return pet;
    }
    // This overload would hide the inherited Frame that Make calls, hence the using-declaration
    // after it.
    static std::string Frame(const PetBase& pet) { return pet.modelSprite->SpriteName(); }
    using UnitsTest::Frame;
};

TEST_F(PetTest, APetSheetPlaysTheStripOfItsFacingAndState) {
    const auto pet = Make<PetOld>(1, 2);
    ASSERT_TRUE(pet->RootTrans);
    EXPECT_EQ(pet->RootTrans->Name(), "pet_1");
    // The slot lowers the pet by 10 per step: slot 2 turns -300 into -320, and slot 1 gives -310.
    EXPECT_EQ(pet->Position(), Vec3(300, -320, 0)) << "slot 2 stands on its own trail point";
    EXPECT_EQ(Frame(*pet), "pet_cat_0");
    EXPECT_EQ(pet->aiState, EAIState_idle);
    struct Case {
        EAIState state;
        EfaceType face;
        // Strips lie in the order down, side, up, with the idle ones first. Three idle strips of 2
        // put the move strips at 6, so side starts at 6 + 4 = 10 and up at 6 + 8 = 14.
        int start;
    };
    // The cat has idle strips of 2 and move strips of 4.
    for (const auto& [state, face, start] :
         {Case{EAIState_idle, EfaceType_right, 2}, Case{EAIState_idle, EfaceType_up, 4},
          Case{EAIState_Move, EfaceType_down, 6}, Case{EAIState_Move, EfaceType_left, 10},
          Case{EAIState_Move, EfaceType_up, 14}}) {
        pet->ChangeState(state);
        pet->ChangeFace(face);
        pet->InitSp();
        EXPECT_EQ(pet->CIndex, start);
    }
    // InitSp is not called this time: the state and facing changes alone must bring the index from
    // 14 back to 2.
    pet->ChangeState(EAIState_idle);
    pet->ChangeFace(EfaceType_right);
    EXPECT_EQ(pet->modelTrans->Scale().x, -1) << "the sheet is painted facing left";
    EXPECT_EQ(pet->CIndex, 2);
    // Presetting the timer makes the next Update advance one frame, from 2 to 3 and then back to
    // 2.
    pet->CTime = 0.2F;
    pet->Update();
    EXPECT_EQ(Frame(*pet), "pet_cat_3");
    pet->CTime = 0.2F;
    pet->Update();
    EXPECT_EQ(pet->CIndex, 2) << "the strip loops within itself";
}

TEST_F(PetTest, APetFollowsAWalkingPlayerAndOtherwiseLooksAround) {
    const auto pet = Make<PetOld>(1, 1);
    port.player->CurrentState = EAIState_walk;
    port.trail = {500, -300, 0};
    pet->Update();
    EXPECT_EQ(pet->Position(), Vec3(500, -310, 0));
    EXPECT_EQ(pet->faceType, EfaceType_right);
    EXPECT_EQ(pet->aiState, EAIState_Move);
    port.trail = {500, -600, 0};
    pet->Update();
    EXPECT_EQ(pet->faceType, EfaceType_down);

    GlobalVariable::BPetFollow = false;
    port.trail = {0, 0, 0};
    pet->Update();
    EXPECT_EQ(pet->aiState, EAIState_idle);
    EXPECT_EQ(pet->Position(), Vec3(500, -610, 0)) << "with following off the pet stays";
    EXPECT_GE(pet->IdleThinkTime, 1.0F);
    EXPECT_LE(pet->IdleThinkTime, 3.0F);
}

TEST_F(PetTest, AHeroPetUsesTheHeroModelAndIsMirroredToFaceLeft) {
    const auto pet = Make<Pet>(1, 1);
    ASSERT_TRUE(pet->RootTrans);
    EXPECT_FALSE(pet->RootTrans->Child("eff").IsActive());
    port.player->CurrentState = EAIState_walk;
    port.trail = {100, -300, 0};
    pet->Update();
    EXPECT_EQ(pet->faceType, EfaceType_left);
    // Here -1 means left, while for the sheet pet above it means right.
    EXPECT_EQ(pet->modelTrans->Scale().x, -1);
}

}  // namespace
}  // namespace foothill
