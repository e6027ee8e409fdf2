// The battle in the middle of a fight, the exploration map with its boxes, ore and monsters, and each of the
// battle's screens over the grass.
#include <memory>
#include <string>
#include <vector>

#include "battle/battle_map_logic.h"
#include "battle/battle_map_manager.h"
#include "battle/battle_map_objects.h"
#include "battle/battle_unit.h"
#include "battle/battlelogic.h"
#include "core/battle_funcion.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "data/enums.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/draw/camera.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/battle/battle_pause_ui.h"
#include "screens/battle/battle_result_ui.h"
#include "screens/battle/battle_ui.h"
#include "screens/battle/battle_unit_info_ui.h"
#include "screens/battle/die_ui.h"
#include "screens/battle/guaji_ui.h"
#include "screens/battle/skill_choice_ui.h"
#include "screens/battle/skill_info_ui.h"
#include "screens/battle/team_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/player.h"
#include "widgets/grid.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
// Long enough for the floating texts to have grown to full size, not so long that they fade.
constexpr int kFramesForTexts = 8;
constexpr int kKnight = 9101;
constexpr int kArcher = 9102;
constexpr int kMage = 9103;
constexpr int kSlime = 9104;
constexpr int kGoblin = 9105;
constexpr int kOgre = 9106;
constexpr int kMapSlime = 9107;
constexpr int kMapGoblin = 9108;
constexpr int kNormalAttack = 1;
constexpr int kCurse = 14;
constexpr int kPoison = 29;
constexpr int kShield = 19;
constexpr int kAttackUp = 91;
constexpr int kOre = 9001;
constexpr int kNextMapSpot = BattleMapLogic::kNextMapSpot;
constexpr int kWingsHeld = 3;
// Long enough for the battle's flash to have opened up, before it has faded.
constexpr int kFramesToFlash = 6;

struct Fighter {
    int id;
    EUnitType side;
    int index;
    int hp;
    bool boss = false;
};

const std::vector<std::string> kPreloads = {"unitbase_modelpkg",  "unitbossbase_modelpkg", GlobalVariable::HudTextName,
                                            "bt_knight_modelpkg", "bt_archer_modelpkg",    "bt_mage_modelpkg",
                                            "bt_slime_modelpkg",  "bt_goblin_modelpkg",    "bt_ogre_modelpkg",
                                            "shouji1_effectpkg"};

void Preload(Driver& driver, const std::vector<std::string>& names) {
    for (const std::string& name : names) ResourceManager::Instance().CreateResource(name);
    driver.Frames(3);
}

// A row of the HUD's unit list for the unit, so that its buffs show there.
void AddRow(const Ref<Node>& root, const BattleUnit& unit) {
    const Ref<Node> list = root->Find("info2/ScrollView/Grid");
    const Ref<Node> row = root->Find("info2/ScrollView/row");
    if (!list || !row) return;
    Node& copy = row->Clone(list);
    copy.SetName(std::to_string(unit.UID));
    copy.Show();
    if (const Ref<Sprite> face = copy.TryGet<Sprite>("face")) face->SetSprite(unit.modelstr + "0");
}

std::shared_ptr<BattleUnit> Bring(const Fighter& plan, int uid) {
    auto unit = BattleUnit::Make(plan.id, plan.index, uid, plan.side);
    unit->PosIndex = uid;
    unit->bBoss = plan.boss;
    unit->baseAtt[static_cast<int>(EAID_MaxHP)] = plan.hp;
    unit->baseAtt[static_cast<int>(EAID_MaxMP)] = 100;
    unit->baseAtt[static_cast<int>(EAID_Attack)] = 40;
    unit->baseAtt[static_cast<int>(EAID_Speed)] = 40 + uid * 7;
    unit->SetHP(plan.hp);
    unit->SetMP(0);
    unit->skillManager->AddSKill(kNormalAttack, 1);
    Battlelogic::Instance().UnitList.push_back(unit);
    AddRow(Battlelogic::Instance().transform, *unit);
    unit->Instance();
    return unit;
}

// Three against four in the second round: some hurt, some raging, a shield up, a curse and a poison biting, and
// the archer's attack just raised. The ogre leads from the middle of the back, its minions at the corners before it.
const StageEntry kBattle("battle", [](Driver& driver) {
    SetUpScreens(driver);
    BattleFuncion::SetRandomSeed(3);
    Preload(driver, kPreloads);
    BattleUI::Instance().Open();
    driver.Frames(3);
    Battlelogic& battle = Battlelogic::Instance();
    battle.ClearBattle();
    battle.transform = BattleUI::Instance().transform;
    const Fighter plans[] = {
        {kKnight, EUnitType::Hero, 0, 320},        {kArcher, EUnitType::Hero, 4, 220},
        {kMage, EUnitType::Hero, 5, 200},          {kSlime, EUnitType::Monster, 0, 180},
        {kGoblin, EUnitType::Monster, 2, 160},     {kSlime, EUnitType::Monster, 6, 180},
        {kOgre, EUnitType::Monster, 4, 900, true},
    };
    std::vector<std::shared_ptr<BattleUnit>> units;
    int uid = 0;
    for (const Fighter& plan : plans) units.push_back(Bring(plan, ++uid));
    if (const Ref<Grid> rows = battle.transform->TryGet<Grid>("info2/ScrollView/Grid")) rows->Reposition();
    driver.Frames(2);
    units[0]->buffManager->AddBuff(kShield, units[0], 1, false);
    units[3]->buffManager->AddBuff(kCurse, units[1], 1, false);
    units[6]->buffManager->AddBuff(kPoison, units[2], 1, false);
    const int rage[] = {100, 40, 70, 20, 60, 0, 30};
    const int lost[] = {60, 130, 20, 0, 70, 40, 260};
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i]->SetMP(rage[i]);
        units[i]->SetHP(units[i]->MaxHp() - lost[i]);
        units[i]->UpdateHpBar();
        units[i]->BuffChangeEvent();
        units[i]->TagMove(0.5f + static_cast<float>(i) * 0.35f);
    }
    battle.sortTag();
    driver.Frames(kFramesToSettle);
    units[1]->buffManager->AddBuff(kAttackUp, units[1], 1, false);
    units[1]->BuffChangeEvent();
    DamageResult hit;
    hit.Damage = 48;
    hit.Type = EDamageType::Crit;
    units[4]->AddHeadText(hit);
    hit.Damage = 35;
    hit.Type = EDamageType::Normal;
    units[6]->AddHeadText(hit);
    driver.Frames(kFramesForTexts);
});

constexpr int kMapSide = 14;
// The whole meadow fills the screen from top to bottom.
constexpr float kMapHalfHeight = 600;

void SetUpMap(Driver& driver) {
    SetUpScreens(driver);
    Node& mapRoot = LayTownMap();
    for (const char* town : {"map/ground", "map/buymapitem"}) {
        if (const auto node = mapRoot.Find(town)) node->Hide();
    }
    GameData::Instance().Init();
    GameData::LogicType = EGameLogicType::battlemap;
    Preload(driver, {"exploretiles_modelpkg", "battlebox_modelpkg", "mapmine_modelpkg", "next_modelpkg",
                     "loot_modelpkg", "bt_knight_map_modelpkg", "bt_slime_map_modelpkg", "bt_goblin_map_modelpkg"});
}

// The meadow stands in a lake, which reaches this many cells past it on every side.
constexpr int kLakeMargin = 8;

// Water under the whole map, so that the cells that hold no ground read as the lake around and within the meadow.
void LayLake(Node& layer, int width, int height) {
    const int side = BattleMapManager::kTileSize;
    const Vec2 size(static_cast<float>((width + 2 * kLakeMargin) * side),
                    static_cast<float>((height + 2 * kLakeMargin) * side));
    Node& lake = NodeTemplate(R"(<node name="lake"><Sprite src="ex_water" mode="tiled" depth="-1000000"/></node>)")
                     .Instantiate(layer);
    lake.Get<Sprite>().SetSize(size);
    lake.SetPosition({static_cast<float>(width * side) / 2, -static_cast<float>(height * side) / 2});
}

// The meadow of the first map, with its decoration seeded, and the cells that objects block.
void LayGround() {
    BattleMapManager& ground = BattleMapManager::Instance();
    Node& layer = Node::Create("explore", Scene::Find("MapRoot/map"));
    layer.Add<Panel>().SetDepth(-10);
    ground.parent = layer;
    const auto tiles = ResourceManager::Instance().GetResource<NodeTemplate>("exploretiles_modelpkg");
    if (!tiles) throw DriveFailure("the tile templates are missing");
    Node& templates = tiles->Instantiate(layer);
    templates.Hide();
    ground.MapResT = templates;
    ground.seedRandom = MersenneTwister(11);
    ground.mapStr = "meadow";
    ground.map_data = ground.LoadMapData();
    ground.height = static_cast<int>(ground.map_data.size());
    ground.width = ground.height > 0 ? static_cast<int>(ground.map_data.front().size()) : 0;
    for (int row = 0; row < ground.height; ++row) {
        for (int column = 0; column < ground.width; ++column) ground.InitMapTile(row, column);
    }
    ground.InitAstar();
    LayLake(layer, ground.width, ground.height);
}

// Monsters have no figure of their own in this edition; the stage dresses them.
void DressMonsters() {
    for (const auto& monster : BattleMapLogic::Instance().MonsterList) {
        const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(monster->modelstr);
        const Ref<Node> layer = BattleMapLogic::Instance().GetUnitParent();
        if (!model || !layer) continue;
        Node& made = model->Instantiate(layer);
        made.SetPosition(Vec2(monster->startPosition));
        monster->RootTrans = made;
        monster->modelTrans = made;
        monster->ModelSprite = made.TryGet<Sprite>("model");
        monster->SetZ();
    }
}

// The meadow with the knight, its chests, ore, monsters and the way on, auto-explore thinking, seen whole; no HUD.
void LayExploration(Driver& driver) {
    SetUpMap(driver);
    LayGround();
    BattleMapLogic& map = BattleMapLogic::Instance();
    map.battleState = EBattleMapState::EBattleMapState_normal;
    auto player = std::make_shared<Player>(0);
    player->modelstr = "bt_knight_map_modelpkg";
    player->PosTile = Vec2(4, 12);
    player->LoadAndInstance();
    map.myPlayer = player;
    map.AddBox(1, Pos{9, 2}, true);
    map.AddBox(2, Pos{3, 7}, false);
    map.AddMapMine(kOre, 1, Pos{10, 11});
    map.AddMapMine(kOre, 2, Pos{2, 3});
    map.AddMonster({kMapSlime}, Pos{8, 7});
    map.AddMonster({kMapGoblin}, Pos{5, 15});
    map.AddExItem(kNextMapSpot, 3, Pos{1, 2});
    driver.Frames(3);
    DressMonsters();
    map.BoxList.back()->SetOpen(true);
    map.GuajiTag = 10;
    map.GuajiThink();
    Node& camera = Scene::Get("MapRoot/Camera");
    camera.SetPosition({kMapSide * 32, -9 * 64});
    camera.Get<Camera>().half_height = kMapHalfHeight;
}

const StageEntry kExplore("explore", [](Driver& driver) {
    LayExploration(driver);
    BattleMainUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// The exploration HUD bound to its logic, over the meadow, with wings in the bag.
const StageEntry kBattleMain("BattleMainUI", [](Driver& driver) {
    LayExploration(driver);
    PanelManager::Instance().CreatePanelBound("BattleMainUI", BattleMainUI::Instance());
    GameData::Instance().AddItem(BattleMainUI::kWingsItem, kWingsHeld);
    driver.Frames(2);
    BattleMainUI::Instance().UpdateChiBangBtn();
    driver.Frames(kFramesToSettle);
});

// The flash of a battle starting, a moment after it began, over the meadow and the HUD.
const StageEntry kGotoBattle("BattleMainUI-gotobattle", [](Driver& driver) {
    LayExploration(driver);
    PanelManager::Instance().CreatePanelBound("BattleMainUI", BattleMainUI::Instance());
    driver.Frames(2);
    BattleMainUI::Instance().Hide();
    BattleMainUI::Instance().ShowGotoBattleEff();
    driver.Frames(kFramesToFlash);
});

const StageEntry kPause("BattlePauseUI", [](Driver& driver) {
    SetUpScreens(driver);
    BattlePauseUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kResult("BattleResultUI", [](Driver& driver) {
    SetUpScreens(driver);
    BattleResultUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kUnitInfo("BattleUnitInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    BattleUnitInfoUI::Instance().Open(nullptr);
    driver.Frames(kFramesToSettle);
});

const StageEntry kGuaji("GuajiUI", [](Driver& driver) {
    SetUpScreens(driver);
    BattleMapLogic::Instance().GuajiTag = 11;
    GuajiUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kTeam("TeamUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameData& data = GameData::Instance();
    data.Init();
    for (int uid : {1, 2}) data.PetList.push_back(std::make_shared<PetData>(kKnight + uid - 1, uid));
    data.TeamUIdList = {1, 0, 2, 0, 0, 0};
    PopWordUI::Instance().Open();
    TeamUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kDie("DieUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameData::Instance().Init();
    PopWordUI::Instance().Open();
    DieUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kSkillInfo("SkillInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    SkillInfoUI::Instance().Open(72, 3, 2);
    driver.Frames(kFramesToSettle);
});

const StageEntry kSkillUp("SkillupUI", [](Driver& driver) {
    SetUpScreens(driver);
    SkillupUI::Instance().Open(nullptr, 72, 3);
    driver.Frames(kFramesToSettle);
});

const StageEntry kSkillAdd("SkillAddUI", [](Driver& driver) {
    SetUpScreens(driver);
    SkillAddUI::Instance().Open(nullptr);
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
