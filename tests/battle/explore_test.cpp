/*
 * Runs the exploration mode without its screen: the map logic picks a target, writes the path to
 * MoveList and asks the player to walk. BattleMapManager holds the grid and tells which cells can
 * be reached, while BattleMapLogic holds the boxes, loot, monsters and spots to choose from. The
 * tests fill those lists, call GuajiThink themselves and read the path's last cell as the
 * decision. Later ones add real nodes, and the last strings everything together into one outing
 * with a fight in the middle.
 */
#include <gmock/gmock.h>

#include "battle/battle_map_logic.h"
#include "battle/battle_map_manager.h"
#include "battle/battle_map_objects.h"
#include "battle/support/fight_driver.h"
#include "core/core_components.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/tables/town_records.h"
#include "engine/assets/assets.h"
#include "engine/base/binary.h"
#include "engine/scene/node_template.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/battle/battle_pause_ui.h"
#include "support/battle_test.h"
#include "ui/framework/framework_components.h"
#include "ui/framework/panel_manager.h"
#include "units/a_star_utils.h"
#include "units/player.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/widget_components.h"
#include "world/objects/loot_item.h"
#include "world/objects/npc.h"

namespace foothill {
namespace {

// The avatar ignores state requests, so this one keeps them.
class WatchedPlayer : public Player {
public:
    WatchedPlayer() : Player(0) {}
    // Keeps the order of requests and also applies the newest, so a test may look at either the
    // list or CurrentState.
    void ChangeState(EAIState state) override {
        requests.push_back(state);
        CurrentState = state;
    }
    std::vector<EAIState> requests;
};

// The Put helpers write straight into the map's lists and make no nodes, so the decision tests
// need no models or resources.
class ExploreTest : public BattleTest {
protected:
    static constexpr int kSide = 14;
    BattleMapManager& ground = BattleMapManager::Instance();
    BattleMapLogic& map = BattleMapLogic::Instance();
    std::shared_ptr<WatchedPlayer> player = std::make_shared<WatchedPlayer>();

    // An open field with a void border; the player stands at column 1, row 1.
    ExploreTest() {
        MapGrid grid(kSide, std::vector<int>(kSide, 1));
        // Row and column 0 and 13 are void, which leaves 1 to 12 to walk on.
        for (int i = 0; i < kSide; ++i) grid[0][i] = grid[kSide - 1][i] = grid[i][0] = grid[i][kSide - 1] = 0;
        ground.map_data = grid;
        ground.height = ground.width = kSide;
        // The search is set up once the grid and its size are in place. Calling it again frees
        // cells that boxes had blocked.
        ground.InitAstar();
        player->PosTile = Vec2(1, 1);
        map.myPlayer = player;
        map.battleState = EBattleMapState::EBattleMapState_normal;
    }

    // Targets along row 1 lie `nodes` path nodes away, the player's own cell counted.
    static Pos Away(int nodes) { return {nodes, 1}; }

    std::shared_ptr<Box> PutBox(Pos cell) {
        auto box = std::make_shared<Box>(1, ++map.uid);
        box->TilePos = cell;
        // Blocked by hand, because a box added this way never gets a model that would stand on the
        // cell.
        ground.UpdateTileState(cell, false);
        map.BoxList.push_back(box);
        return box;
    }
    void PutLoot(Pos cell) {
        auto loot = std::make_shared<LootItem>(1, 1);
        loot->startPosition = CellCentre(cell);
        // The same state the outing gives to dropped loot once it has settled.
        loot->State = 1;
        map.LootItemList.push_back(loot);
    }
    void PutMonster(Pos cell) {
        auto monster = std::make_shared<Monster>(std::vector<int>{kHeroRow}, ++map.uid);
        monster->TilePos = cell;
        monster->startPosition = CellCentre(cell);
        map.MonsterList.push_back(monster);
    }
    void PutSpot(int id, Pos cell) {
        auto spot = std::make_shared<NpcEx>(id, ++map.uid);
        spot->startPosition = CellCentre(cell);
        map.ExItemList.push_back(spot);
    }
    // With no path the answer is (-1, -1), which cannot be mistaken for a cell of the map.
    Vec2 Goal() const { return map.MoveList.empty() ? Vec2(-1) : map.MoveList.back(); }
    bool Blocked(Pos cell) const { return !ground.BCouldReach(cell.x, cell.y); }
};

TEST_F(ExploreTest, TheDecisionWeighsMonstersBoxesAndLootByPathLength) {
    struct Case {
        // Read digit by digit: the ones switch monsters on and the tens switch boxes and loot on.
        // So 11 weighs everything, and 1 looks at monsters alone.
        int tag;
        int monster, box, loot;  // path nodes, 0 for none
        Vec2 goal;
    };
    // From the middle, loot lies to the right, boxes to the left and monsters below, each in a straight line.
    player->PosTile = Vec2(7, 7);
    // The player's own cell counts as the first node, hence 6 and not 7: five nodes run over
    // columns 7 to 11.
    const auto right = [](int nodes) { return Pos{6 + nodes, 7}; };
    const auto left = [](int nodes) { return Pos{8 - nodes, 7}; };
    const auto below = [](int nodes) { return Pos{7, 6 + nodes}; };
    const Case cases[] = {
        {10, 0, 5, 5, {11, 7}},   // a tie goes to the loot
        {10, 0, 4, 5, {4, 7}},    // a shorter box wins
        {11, 4, 4, 0, {4, 7}},    // a tie with a box goes to the box
        {11, 3, 4, 0, {7, 9}},    // a shorter monster wins
        {1, 3, 2, 2, {7, 9}},     // without the tens digit boxes and loot do not count
        {101, 5, 0, 0, {7, 11}},  // the third option adds nothing
    };
    for (const Case& test : cases) {
        map.MonsterList.clear();
        map.BoxList.clear();
        map.LootItemList.clear();
        // Lifts the block that the previous case's box left on its cell.
        ground.InitAstar();
        if (test.monster) PutMonster(below(test.monster));
        if (test.box) PutBox(left(test.box));
        if (test.loot) PutLoot(right(test.loot));
        map.GuajiTag = test.tag;
        map.GuajiThink();
        // The steps on both axes plus the starting cell give the path's length: for the goal (11,
        // 7) that is 4 + 0 + 1 = 5. This holds because each target lies on a straight line.
        const Vec2 way = glm::abs(test.goal - Vec2(7, 7));
        EXPECT_EQ(map.MoveList.size(), static_cast<std::size_t>(way.x + way.y + 1)) << test.tag;
        EXPECT_EQ(Goal(), test.goal) << test.tag << " " << test.monster << " " << test.box << " " << test.loot;
    }
}

TEST_F(ExploreTest, TheShortestOfOneKindWinsAndABoxStaysBlockedAfterItsSearch) {
    // The shortest is put in the middle, so neither the first nor the last loot in the list can
    // win by its place.
    for (int nodes : {9, 7, 8}) PutLoot(Away(nodes));
    map.GuajiTag = 10;
    map.GuajiThink();
    EXPECT_EQ(Goal(), Vec2(7, 1));
    EXPECT_EQ(map.MoveList.front(), Vec2(1, 1));
    EXPECT_EQ(map.MoveList.size(), 7u);
    EXPECT_THAT(player->requests, testing::ElementsAre(EAIState_walk));

    // A box walled in has no path; its cell is blocked again all the same.
    map.LootItemList.clear();
    const Pos walled{10, 10};
    // Blocks the nine cells from (9, 9) to (11, 11), so no neighbour of the box can be entered.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) ground.UpdateTileState(Pos{walled.x + dx, walled.y + dy}, false);
    PutBox(walled);
    // This box follows the walled one in the list, so a search that fails must not end the round
    // before it is tried.
    const auto open = PutBox({3, 5});
    map.GuajiThink();
    EXPECT_EQ(Goal(), Vec2(3, 5));
    // A box's own cell must be opened for a path to end on it. Both outcomes are checked: the
    // search that found nothing and the one that won.
    EXPECT_TRUE(Blocked(walled));
    EXPECT_TRUE(Blocked(open->TilePos));
}

TEST_F(ExploreTest, WithoutATargetOnlyTheWayToTheNextMapIsSought) {
    map.GuajiTag = 100;
    // Loot three nodes away is ignored, since tag 100 has a zero in both the tens and the ones.
    PutLoot(Away(3));
    map.GuajiThink();
    EXPECT_TRUE(map.MoveList.empty());
    EXPECT_TRUE(player->requests.empty()) << "no target, no spot: the player is left alone";

    // A nearer spot with another id; the way must still lead to the next-map spot at (6, 4).
    PutSpot(310, {2, 2});
    PutSpot(BattleMapLogic::kNextMapSpot, {6, 4});
    map.GuajiThink();
    EXPECT_EQ(Goal(), Vec2(6, 4));

    // Off, or in a battle, nothing is decided.
    map.MoveList.clear();
    // The next-map spot is still there, so an empty path can come from the battle state alone.
    map.battleState = EBattleMapState::EBattleMapState_gotoBattle;
    map.GuajiThink();
    EXPECT_TRUE(map.MoveList.empty());
}

// The exploration HUD is never loaded in the game; the mode goes on without it.
TEST_F(ExploreTest, ABattleStartsAndTheJoystickLetsGoWithoutTheExplorationHud) {
    BattleMainUI& hud = BattleMainUI::Instance();
    // None of these three calls may fail although no panel has been loaded for this HUD.
    hud.Show();
    hud.UpdateChiBangBtn();
    hud.Onpause();
    // A path, a walking player and a running clock give the change of state something to clear.
    map.MoveList = {Vec2(1, 1), Vec2(2, 1)};
    player->ChangeState(EAIState_walk);
    map.stateTime = 3;
    map.ChangeState(EBattleMapState::EBattleMapState_gotoBattle);
    EXPECT_EQ(player->CurrentState, EAIState_idle);
    EXPECT_TRUE(map.MoveList.empty());
    EXPECT_EQ(map.stateTime, 0);

    // In a battle the joystick does nothing; back on the map it stops the player.
    player->ChangeState(EAIState_walk);
    map.JoyEnd();
    EXPECT_EQ(player->CurrentState, EAIState_walk);
    map.ChangeState(EBattleMapState::EBattleMapState_normal);
    map.JoyEnd();
    EXPECT_EQ(player->CurrentState, EAIState_idle);
}

TEST_F(ExploreTest, TheAutoExploreLabelGrowsItsDotsOverTwentyFourSteps) {
    Node& owner = Node::Create("guaji");
    map.guajiLabel = owner.Add<LabelWidget>();
    const std::string text = Language::GetLanguage(BattleMapLogic::kAutoExploreText);
    // The steps sit on both sides of each change: plain at 5, two dots at 6 and still at 17, three
    // at 18, and plain again at 24.
    const std::pair<int, std::string> steps[] = {
        {5, text}, {6, text + ".."}, {17, text + ".."}, {18, text + "..."}, {24, text}};
    for (const auto& [step, shown] : steps) {
        map.index = step;
        map.UpdateGuajiLabel();
        EXPECT_EQ(map.guajiLabel->Text(), shown) << step;
    }
    // A tag other than zero brings the label up; zero hides it and also drops the path in hand.
    map.SetGuajiTag(11);
    EXPECT_TRUE(owner.IsActive());
    map.MoveList.push_back(Vec2(1));
    map.SetGuajiTag(0);
    EXPECT_FALSE(owner.IsActive());
    EXPECT_TRUE(map.MoveList.empty());
    owner.Destroy();
}

TEST_F(ExploreTest, PetsFollowTheTrailAtTheirOwnDistance) {
    map.heroPostList.clear();
    map.InitPet();
    ASSERT_EQ(map.heroPostList.size(), 45u);
    // At the speed in force here a pet keeps seven trail entries per place: place 6 reads entry
    // 42, and place 7 would need 49 where the last is 44. It then gets the player's position
    // raised by 10.
    EXPECT_EQ(map.GetPetPos(6), map.heroPostList[42]);
    EXPECT_EQ(map.GetPetPos(7), player->Position() + Vec3(0, 10, 0)) << "entry 49 lies beyond the trail";
    GlobalVariable::PlayerMoveSpeed = 330;
    // At speed 330 the gap is six entries per place, so 7 times 6 is 42 and the trail is long
    // enough.
    EXPECT_EQ(map.GetPetPos(7), map.heroPostList[42]);
    // The speed is global, so 230 is put back for whatever runs next.
    GlobalVariable::PlayerMoveSpeed = 230;

    // A team entry without a pet record is passed over.
    GameData::Instance().TeamUIdList = {0, 77};
    map.UpdatePet();
    EXPECT_TRUE(map.PetList.empty());
    GameData::Instance().TeamUIdList.clear();
}

TEST_F(ExploreTest, ABoxStandsOnItsCellAndBlocksItAndOreBreaksOnTheSecondBlow) {
    RegisterWidgetComponents();
    RegisterFrameworkComponents();
    Node& layer = Node::Create("unit", Node::Create("map", Node::Create("MapRoot")));
    // Forgets any layer kept from another scene, so the units go under the tree made here. The
    // same is done once this tree is destroyed.
    map.UnitParent = nullptr;
    for (const char* model : {"battlebox_modelpkg", "mapmine_modelpkg"})
        ResourceManager::Instance().CreateResource(model);
    CropsConfig ore;
    ore.id = 9051;  // clear of the game's own ore row, which other tests may have loaded
    ore.resfix = "ex_ore_crystal";
    Tables().Table<CropsConfig>().Data.push_back(ore);

    map.AddBox(1, Pos{3, 5}, true);
    map.AddMapMine(9051, 7, Pos{6, 2});
    EXPECT_TRUE(ground.BCouldReach(3, 5)) << "a box blocks its cell once it stands";
    Frame(3);
    const auto box = map.BoxList.back();
    ASSERT_TRUE(box->RootTrans);
    // Cells measure 64 and the box stands in the middle of its own: 3 * 64 + 32 = 224, and 5 * 64
    // + 32 = 352, negative because rows run downwards.
    EXPECT_EQ(box->RootTrans->Position(), Vec2(224, -352));
    EXPECT_EQ(box->RootTrans->Name(), "box_" + std::to_string(box->UID));
    EXPECT_EQ(box->RootTrans->Get<Panel>().Depth(), 88);
    EXPECT_FALSE(ground.BCouldReach(3, 5));
    box->SetOpen(true);
    EXPECT_EQ(box->RootTrans->Get<Sprite>("model").SpriteName(), "a2box_gold_open");

    // Ore without loot breaks bare; a blow on the broken node finds nothing to shake.
    const auto mine = map.mapMineList.back();
    EXPECT_EQ(mine->RootTrans->Get<Sprite>("model").SpriteName(), "ex_ore_crystal");
    mine->Attacked(Vec3(0));
    // The first blow leaves the ore in the list; the second takes it out and removes its node.
    EXPECT_EQ(map.mapMineList.size(), 1u);
    mine->Attacked(Vec3(0));
    EXPECT_TRUE(map.mapMineList.empty());
    EXPECT_TRUE(map.LootItemList.empty());
    EXPECT_FALSE(mine->RootTrans);
    mine->Attacked(Vec3(0));
    Tables().Table<CropsConfig>().Data.clear();
    layer.Parent()->Parent()->Destroy();
    map.UnitParent = nullptr;
}

TEST_F(ExploreTest, AMonsterShowsItsFirstRealIdAndStandsOnItsCell) {
    HeroConfig figure;
    figure.id = 12;
    figure.model = "slime";
    figure.modelbase = "slime_modelpkg";
    Tables().Table<HeroConfig>().Data.push_back(figure);
    // The 0 is skipped and 12 is the first id that counts, so 7 plays no part in the look. An
    // empty list, as tried below, adds no monster.
    map.AddMonster({0, 12, 7}, Pos{4, 2});
    ASSERT_EQ(map.MonsterList.size(), 1u);
    const auto& monster = map.MonsterList.front();
    EXPECT_EQ(monster->ID, 12);
    EXPECT_EQ(monster->models, "slime");
    EXPECT_EQ(monster->GetTile(), Vec2(4, 2));
    map.AddMonster({}, Pos{1, 1});
    EXPECT_EQ(map.MonsterList.size(), 1u);

    // Frames run 1, 2, 3, 4, 0 at four a second.
    std::vector<int> frames;
    // The count works out as 150 / 4 + 1 = 38 frames, or 1.27 s. The fifth change falls at 1.25 s
    // and a sixth would need 1.5 s, so exactly five are seen.
    for (int i = 0; i < 5 * 30 / 4 + 1; ++i) {
        Frame();
        // Read after the frame and before Update, so the list records changes made by Update
        // itself.
        const int before = monster->spIndex;
        monster->Update();
        if (monster->spIndex != before) frames.push_back(monster->spIndex);
    }
    EXPECT_THAT(frames, testing::ElementsAre(1, 2, 3, 4, 0));
}

// One whole outing as the mode would run it: the ground from its text, auto-explore to a box, to the loot of a broken
// ore node and to a monster, the fight and its end, the way to the next map, the save block and the way home.
TEST_F(ExploreTest, AnOutingOpensABoxBreaksOreFightsAMonsterAndGoesHome) {
    RegisterWidgetComponents();
    RegisterFrameworkComponents();
    RegisterCoreComponents();
    // The game's tables (the box rolls a piece of equipment) and the UI root that its reveal opens under.
    bool loaded = false;
    // Loading reports back through the callback, so frames are run until it has, thirty at most.
    // Without the tables the test stops here.
    DataManager::Instance().LoadAllData([&loaded] { loaded = true; });
    for (int frame = 0; frame < 30 && !loaded; ++frame) Frame();
    ASSERT_TRUE(loaded);
    HeroConfig fighter;
    fighter.id = kHeroRow;
    fighter.model = "testfighter";
    fighter.modelbase = "testfighter_modelpkg";
    Tables().Table<HeroConfig>().Data.push_back(fighter);
    Node& app = Node::Create("AppMain");
    Node& ui = Assets::Load<NodeTemplate>("scenes/Boot")->Root().Child("UIRoot_uipkg").Clone(nullptr);
    Node& mapRoot = Node::Create("MapRoot");
    Node::Create("unit", Node::Create("map", mapRoot));
    map.UnitParent = nullptr;
    // Five rows of ten cells. The -1 is in column 5 of row 2, which the code addresses as Pos{5,
    // 2}: column first.
    Assets::Provide("Map/outing", std::make_shared<TextAsset>("0,0,0,0,0,0,0,0,0,0\n"
                                                              "0,1,1,1,1,1,1,1,1,0\n"
                                                              "0,1,1,1,1,-1,1,1,1,0\n"
                                                              "0,1,1,1,1,1,1,1,1,0\n"
                                                              "0,0,0,0,0,0,0,0,0,0\n"));
    // The order counts: the name selects the text, the text gives the grid, the grid gives height
    // and width, and the search is set up last.
    ground.mapStr = "outing";
    ground.map_data = ground.LoadMapData();
    ground.height = static_cast<int>(ground.map_data.size());
    ground.width = static_cast<int>(ground.map_data[0].size());
    ground.InitAstar();
    GameData::LogicType = EGameLogicType::battlemap;
    for (const char* model : {"battlebox_modelpkg", "mapmine_modelpkg"})
        ResourceManager::Instance().CreateResource(model);
    CropsConfig ore;
    ore.id = 9052;
    ore.resfix = "ex_ore_crystal";
    // Item 50 is what the broken ore drops, and its count in the bag is compared later.
    ore.loot_id = {50};
    Tables().Table<CropsConfig>().Data.push_back(ore);
    AddSkill(1, {{ESkillType_Damage}});

    // The layout sets the order of visits: from (1, 1) the box is two columns away and the monster
    // five columns and two rows. The ore's loot appears near (2, 3) after the box is opened, again
    // closer than the monster.
    map.AddBox(1, Pos{3, 1}, false);
    map.AddMapMine(ore.id, 7, Pos{2, 3});
    map.AddMonster({kHeroRow, kHeroRow}, Pos{6, 3});
    PutSpot(BattleMapLogic::kNextMapSpot, Pos{8, 1});
    Frame(3);
    ASSERT_TRUE(Blocked(Pos{3, 1})) << "the box stands on its cell";
    EXPECT_TRUE(Blocked(Pos{5, 2})) << "a negative cell is no ground";

    std::vector<std::string> visits;
    map.SetGuajiTag(11);
    // Each round adds one visit or leaves the loop, so six is a ceiling that keeps a wrong
    // decision from running on forever. Four visits are expected.
    while (visits.size() < 6) {
        map.GuajiThink();
        if (map.MoveList.empty()) break;
        // Stands in for walking: the player is set on each cell in turn and ends on the target.
        for (const Vec2 cell : map.MoveList) player->PosTile = cell;
        const Vec2 at = player->GetTile();
        // Finds the first box still closed, wherever it is; whether the player is standing on it
        // is tested below.
        const auto box = std::ranges::find_if(map.BoxList, [&](const auto& b) { return !b->BOpen; });
        const auto monster = std::ranges::find_if(map.MonsterList, [&](const auto& m) { return m->GetTile() == at; });
        const auto loot = std::ranges::find_if(map.LootItemList, [&](const auto& l) { return l->GetTile() == at; });
        if (box != map.BoxList.end() && Vec2((*box)->TilePos.x, (*box)->TilePos.y) == at) {
            visits.push_back("box");
            (*box)->SetOpen(true);
            (*box)->LootItem();
            // The ore beside the way breaks on its second blow and drops its loot, which settles.
            const auto mine = map.mapMineList.front();
            mine->Attacked(Vec3(0));
            mine->Attacked(Vec3(0));
            ASSERT_EQ(map.LootItemList.size(), 1u);
            map.LootItemList.front()->State = 1;
        } else if (loot != map.LootItemList.end()) {
            visits.push_back("loot");
            // The difference is checked rather than the total, since the bag may already hold
            // some.
            const int before = GameData::Instance().GetItemNum(50);
            map.GetLootItem(**loot);
            EXPECT_EQ(GameData::Instance().GetItemNum(50), before + 1);
        } else if (monster != map.MonsterList.end()) {
            visits.push_back("monster");
            // Names the opponent before the state changes; the clean-up after the fight uses it
            // too.
            map.BattleMonster = *monster;
            map.ChangeState(EBattleMapState::EBattleMapState_gotoBattle);
            EXPECT_TRUE(map.MoveList.empty());
            {
                // The driver lives in this block alone, so it is gone before the map's state is
                // checked.
                FightDriver fight([this] { Frame(); });
                fight.Add({.side = EUnitType::Hero, .hp = 900, .attack = 120, .skills = {1}});
                // The monster carries two ids, so the lone hero meets two opponents.
                for (int id : (*monster)->MIDList) fight.Add({.side = EUnitType::Monster, .row = id, .skills = {1}});
                const FightResult result = fight.Play();
                EXPECT_FALSE(result.stuck);
                EXPECT_EQ(result.winner, Battlelogic::kHeroesWon);
                PanelManager::Instance().CreatePanelBound("BattlePauseUI", BattlePauseUI::Instance());
                Frame(3);
                // Leaving through the pause panel is what hands control back to the map; a second
                // later the state is normal again.
                BattlePauseUI::Instance().End();
                Seconds(1);
            }
            EXPECT_EQ(map.battleState, EBattleMapState::EBattleMapState_normal);
            // A beaten monster left in the list would be chosen as a target again. It is erased
            // before BattleMonster is emptied, because that pointer says which one to erase.
            std::erase(map.MonsterList, map.BattleMonster);
            map.BattleMonster = nullptr;
            map.SetGuajiTag(11);  // leaving the battle switched auto-explore off
        } else {
            visits.push_back(at == Vec2(8, 1) ? "next map" : "nowhere");
            break;
        }
    }
    // The next map comes last, as its spot is sought when no box, loot or monster remains.
    EXPECT_THAT(visits, testing::ElementsAre("box", "loot", "monster", "next map"));

    // The save block gives back where the player stands.
    BinaryWriter writer;
    ground.Save(writer, player->GetTile());
    // Wiped between saving and loading, so the (8, 1) found below must come from the saved bytes.
    ground.HeroPos = Vec2(0);
    BinaryReader reader(writer.Bytes());
    ground.Load(reader);
    EXPECT_EQ(ground.GetBornPos(0), Vec2(8, 1));

    map.BackFarm();
    // The change home lies between the two checks: at 0.3 s the mode is still the map, at 0.8 s it
    // is the farm and the lists of monsters and boxes are empty.
    Seconds(0.3f);
    EXPECT_EQ(GameData::LogicType, EGameLogicType::battlemap) << "home comes after the fade has begun";
    Seconds(0.5f);
    EXPECT_EQ(GameData::LogicType, EGameLogicType::farm);
    EXPECT_TRUE(map.MonsterList.empty());
    EXPECT_TRUE(map.BoxList.empty());
    Tables().Table<CropsConfig>().Data.clear();
    mapRoot.Destroy();
    ui.Destroy();
    app.Destroy();
}

}  // namespace
}  // namespace foothill
