/*
 * Drives the edit mode that places pieces in the town: AddEditStart opens a preview, CheckPos
 * drags it, BCanAdd judges its tile, and EditOK or EditCan confirms or cancels. The fixture loads
 * the town first, so the rules are tested against its own land, water, paths and buildings.
 * EditManager and farm keep their state between calls, so a test that goes through several pieces
 * has to end one preview before it judges the next. Results are read from farm.BuildList,
 * farm.FarmState and the preview's tile.
 */
#include "data/player/farm_data.h"
#include "widgets/sprite.h"
#include "world/edit/edit_manager.h"
#include "world/town_test.h"

namespace foothill {
namespace {

constexpr int kDirtRoad = 272;
constexpr int kBridge = 60;
constexpr int kWoodenBox = 52;
constexpr int kSprinkler = 57;
constexpr int kChicken = 30;
constexpr int kFishTrap = 300;
constexpr int kOak = 120;
constexpr int kHive = 56;
constexpr int kInn = 610;
constexpr int kLamp = 90;
constexpr int kField = 21;

class PlacementTest : public TownTest {
protected:
    PlacementTest() { farm.Load(); }

    // The preview's model comes only after AddEditStart has returned, so two frames pass before a
    // test touches SeTrans or the tint on it.
    void Start(int id) {
        edit.AddEditStart(id);
        Frame(2);
    }
    // Drags the preview so that its point lies in the middle of that tile.
    void MoveTo(int column, int row) {
        // Rows grow downward while y grows upward, hence the minus signs: column 68, row 50 has
        // its centre at (4384, -3232). CheckPos takes a distance and not a place, so the preview's
        // present point is subtracted.
        const Vec2 target{static_cast<float>(column * 64 + 32), static_cast<float>(-row * 64 - 32)};
        const Vec2 at = edit.PreviewPoint();
        edit.CheckPos(target.x - at.x, target.y - at.y);
    }
    Vec2 Tile() const { return {static_cast<float>(edit.PreviewColumn()), static_cast<float>(edit.PreviewRow())}; }
    // Buildings join the front of the list, while paths join its end and have to be looked up with
    // back().
    std::shared_ptr<BuildItem> Newest() const { return farm.BuildList.front(); }

    EditManager& edit = EditManager::Instance();
};

TEST_F(PlacementTest, ThePreviewSnapsBesideTheAvatarAndMovesInWholeTilesWithUnevenThresholds) {
    Start(kDirtRoad);
    EXPECT_EQ(farm.FarmState, EFarmState_EditBuildItem);
    ASSERT_TRUE(edit.EidtTrans);
    ASSERT_TRUE(edit.SeTrans) << "the frame came";
    EXPECT_EQ(Tile(), Vec2(70, 53));
    EXPECT_EQ(edit.EidtTrans->Position(), Vec2(70 * 64, -53 * 64)) << "the root stands on its tile's corner";

    struct Case {
        Vec2 drag;
        Vec2 moved;
    };
    const Case cases[] = {
        {{31, 0}, {0, 0}}, {{32, 0}, {1, 0}},  {{-32, 0}, {0, 0}}, {{-33, 0}, {-1, 0}},
        {{0, 1}, {0, -1}}, {{0, -63}, {0, 0}}, {{0, -64}, {0, 1}},
    };
    for (const Case& c : cases) {
        // Both offsets are set anew because every expected tile is counted from (70, 53), not from
        // where the last case ended. With offx at 32, a drag of 31 reaches 63 and stays, while 32
        // reaches 64 and enters the next column. To the left, -32 reaches 0 and stays, and -33
        // crosses. With offy at 0, one pixel up already changes the row, but going down takes 64.
        edit.offx = 32;
        edit.offy = 0;
        edit.CheckPos(c.drag.x, c.drag.y);
        EXPECT_EQ(Tile(), Vec2(70, 53) + c.moved) << c.drag.x << " " << c.drag.y;
    }
}

TEST_F(PlacementTest, EachKindHasItsOwnSpotRule) {
    farm.AddBuild(kBridge, 62, 50);  // over water, beside the town's land
    farm.AddBuild(kLamp, 68, 46);    // in the column past the first field
    farm.AddBuild(kField, 74, 48);   // at the town's right edge
    Frame(2);
    struct Case {
        int id;
        int column, row;
        bool valid;
    };
    const Case cases[] = {
        {kDirtRoad, 68, 50, true},                               // ground
        {kDirtRoad, 70, 50, false},                              // a path already
        {kDirtRoad, 62, 50, false},                              // a bridge
        {kDirtRoad, 61, 50, false},                              // water
        {kBridge, 61, 50, true},                                 // anywhere in the grid
        {kBridge, 67, 54, true},                                 // even on a building
        {kBridge, 0, 50, false},                                 // but off the grid's outer column
        {kWoodenBox, 62, 50, true},                              // on a bridge's own tile
        {kWoodenBox, 61, 50, false},                             // water
        {kSprinkler, 67, 46, true},                              // inside the field's square
        {kSprinkler, 65, 45, false},                             // the field's tile below its anchor
        {kSprinkler, 68, 46, false},                             // the field's square, but a lamp stands there
        {kSprinkler, 77, 49, false},                             // the field's square, but land not owned
        {kChicken, 68, 50, true},    {kChicken, 62, 50, false},  // animals stay off bridges
        {kFishTrap, 68, 50, false},  {kOak, 68, 50, true},      {kOak, 67, 54, false},  // the food shop
    };
    for (const Case& c : cases) {
        Start(c.id);
        MoveTo(c.column, c.row);
        EXPECT_EQ(edit.BCanAdd(), c.valid) << c.id << " at " << c.column << ", " << c.row;
        // White and red differ in the green channel, so reading that one value is enough to tell
        // which tint the frame has.
        const Color shown = edit.SeTrans->Get<Sprite>("frame").GetColor();
        EXPECT_EQ(shown.g, c.valid ? 1.0F : 0.0F) << "white on a free spot, red on a taken one";
        edit.EditCan();
    }
    // The table above accepted a box on this same tile, so the box built here is the only reason
    // for the refusal.
    farm.AddBuild(kWoodenBox, 62, 50);
    Start(kWoodenBox);
    MoveTo(62, 50);
    EXPECT_FALSE(edit.BCanAdd()) << "one chest a bridge";
}

TEST_F(PlacementTest, APieceLaidInRowsStepsOnAndAnyOtherEndsTheMode) {
    Start(kDirtRoad);
    MoveTo(68, 50);
    // The direction of the last move decides where the next piece is offered: going from column 68
    // to 67 makes the preview step on to 66 once the path is laid.
    MoveTo(67, 50);  // the last move was to the left
    const int paths = farm.GetBuildIDNum(kDirtRoad);
    edit.EditOK();
    EXPECT_EQ(farm.GetBuildIDNum(kDirtRoad), paths + 1);
    EXPECT_EQ(farm.BuildList.back()->PosTile, Vec2(67, 50)) << "paths join the end of the list";
    EXPECT_EQ(Tile(), Vec2(66, 50));
    EXPECT_EQ(farm.FarmState, EFarmState_EditBuildItem);

    // The path's mode is still open after its EditOK and must be cancelled before the inn can
    // start its own.
    edit.EditCan();
    FarmData::Instance().Level = 1;
    Start(kInn);
    MoveTo(72, 56);
    ASSERT_TRUE(edit.BCanAdd());
    edit.EditOK();
    EXPECT_EQ(Newest()->ID, kInn);
    EXPECT_EQ(Newest()->PosTile, Vec2(72, 56));
    EXPECT_EQ(farm.FarmState, EFarmState_normal);
    EXPECT_FALSE(edit.EidtTrans);
    EXPECT_FALSE(edit.BCanAdd()) << "nothing more can be confirmed";
}

TEST_F(PlacementTest, HivesStayOpenUntilTwicePerTownLevel) {
    // The limit is two hives for each town level, so level 1 allows two: the first confirmation
    // keeps the mode open and the second closes it.
    FarmData::Instance().Level = 1;
    Start(kHive);
    MoveTo(68, 50);
    edit.EditOK();
    EXPECT_EQ(farm.FarmState, EFarmState_EditBuildItem) << "the first of two";
    MoveTo(68, 52);
    edit.EditOK();
    EXPECT_EQ(farm.FarmState, EFarmState_normal);
    EXPECT_EQ(farm.GetBuildIDNum(kHive), 2);
}

TEST_F(PlacementTest, CancellingAddsNothingAndALaterStartReplacesAnUnfinishedPreview) {
    const std::size_t pieces = farm.BuildList.size();
    edit.AddEditStart(kOak);
    edit.AddEditStart(kDirtRoad);  // before the first preview's model came
    Frame(2);
    int previews = 0;
    // The second start comes with no frame in between, while the first model is still on its way.
    // Counting the living roots by name shows that the late model leaves no second preview behind.
    for (const auto& child : farm.GetUnitParent().LivingChildren()) previews += child->Name() == "EidtTrans";
    EXPECT_EQ(previews, 1);
    edit.EditCan();
    EXPECT_EQ(farm.BuildList.size(), pieces);
    EXPECT_EQ(farm.FarmState, EFarmState_normal);
}

}  // namespace
}  // namespace foothill
