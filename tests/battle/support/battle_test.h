// A headless engine with skill, buff and hero rows written in the test, and units made straight from them.
#pragma once

#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_unit.h"
#include "battle/battlelogic.h"
#include "core/asset_manager.h"
#include "core/battle_funcion.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/tables/battle_records.h"
#include "data/tables/hero_records.h"
#include "support/engine_test.h"

namespace foothill {

// One effect entry of a skill row.
struct EntryRow {
    ESkillType type;
    ETargetType target = ETarget_enemy_one;
    int value1 = 100;
    int value2 = 0;
    int leveladd = 0;
    int targetPct = 100;
};

class BattleTest : public EngineTest {
protected:
    static constexpr int kHeroRow = 9001;

    BattleTest() {
        TimerManager::Instance().Init();
        Clear();
        HeroConfig hero;
        hero.id = kHeroRow;
        hero.model = "testfighter";
        hero.modelbase = "testfighter_modelpkg";
        hero.profession = EProfession_zhanshi;
        Tables().Table<HeroConfig>().Data.push_back(hero);
        BattleFuncion::SetRandomSeed(7);
    }
    ~BattleTest() override { Clear(); }

    // A frame as the boot component runs it: the scene, the asset deliveries, then the timers.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frames();
            AssetManager::Instance().Update();
            TimerManager::Instance().OnUpdate();
        }
    }
    void Seconds(float seconds) { Frame(static_cast<int>(std::ceil(seconds * Clock::kMaxFramesPerSecond))); }

    static DataManager& Tables() { return DataManager::Instance(); }
    static void Clear() {
        Tables().Table<SkillConfig>().Data.clear();
        Tables().Table<BuffConfig>().Data.clear();
        Tables().Table<HeroConfig>().Data.clear();
    }

    static SkillConfig& AddSkill(int id, std::initializer_list<EntryRow> entries, int castType = 0,
                                 ETargetType castTarget = ETarget_enemy_one) {
        SkillConfig row;
        row.id = id;
        row.cast_type = castType;
        row.cast_target_type = castTarget;
        row.maxlevel = 5;
        for (const EntryRow& entry : entries) {
            row.skill_type.push_back(entry.type);
            row.skill_target_list.push_back(entry.target);
            row.skill_value1.push_back(entry.value1);
            row.skill_value2.push_back(entry.value2);
            row.skill_value3.push_back(0);
            row.skill_leveladd.push_back(entry.leveladd);
            row.skill_target_pct.push_back(entry.targetPct);
        }
        return Tables().Table<SkillConfig>().Data.emplace_back(std::move(row));
    }

    // A buff of a kind, timed by `time` rounds; an attribute change when `slot` is above 0.
    static BuffConfig& AddBuff(int id, EBuffType kind, int value1 = 0, int time = 3, int value2 = 0) {
        BuffConfig row;
        row.id = id;
        row.buff_type = kind;
        row.value1 = value1;
        row.value2 = value2;
        row.time = time;
        row.attribute_id = {EAID_Null};
        return Tables().Table<BuffConfig>().Data.emplace_back(std::move(row));
    }

    static BuffConfig& AddAttributeBuff(int id, EAttID slot, int value1, bool percent, int time = 3) {
        BuffConfig& row = AddBuff(id, BuffType_Attribute, value1, time);
        row.attribute_id = {slot};
        row.attribute = {percent ? 0 : 1};
        row.attribute_pct = {percent ? 1 : 0};
        return row;
    }

    // A living unit in the battle's list: HP and MP are set before its skills, as a dead unit refuses buffs.
    static std::shared_ptr<BattleUnit> Fighter(EUnitType side, int index, int hp, int attack, int speed = 50,
                                               std::vector<int> skills = {}) {
        static int uid = 0;
        auto unit = BattleUnit::Make(kHeroRow, index, ++uid, side);
        unit->baseAtt[static_cast<int>(EAID_MaxHP)] = hp;
        unit->baseAtt[static_cast<int>(EAID_MaxMP)] = 100;
        unit->baseAtt[static_cast<int>(EAID_Attack)] = attack;
        unit->baseAtt[static_cast<int>(EAID_Speed)] = speed;
        unit->SetHP(hp);
        unit->SetMP(0);
        for (int skill : skills) unit->skillManager->AddSKill(skill, 1);
        Battlelogic::Instance().UnitList.push_back(unit);
        return unit;
    }

    static void Set(BUnitbase& unit, EAttID slot, int value) { unit.baseAtt[static_cast<int>(slot)] = value; }
};

}  // namespace foothill
