#include "data/support/tables_test.h"
#include "data/tables/battle_records.h"

namespace foothill {
namespace {

using BattleTablesTest = TablesTest;

// The rules name these rows by id, so the packed tables must hold them as the rules expect.
TEST_F(BattleTablesTest, TheRowsThatTheRulesNameAreThere) {
    ASSERT_EQ(Load(), 1);
    for (int id : {72, 118, 127}) EXPECT_EQ(tables.GetSkillConfig(id)->cast_type, 1) << id;
    EXPECT_EQ(tables.GetSkillConfig(127)->skill_target_list[0], tables.GetSkillConfig(127)->cast_target_type);
    EXPECT_EQ(tables.GetSkillConfig(1)->bnormal, 1);
    for (int id : {14, 29, 39, 61, 66, 89}) EXPECT_EQ(tables.GetBuffData(id)->bdebuff, 1) << id;
    for (int id = 91; id <= 98; ++id) EXPECT_EQ(tables.GetBuffData(id)->bdebuff, 2) << id;
    EXPECT_EQ(tables.GetBuffData(19)->buff_type, BuffType_hudun);
    EXPECT_EQ(tables.GetBuffData(19)->time, -1);
}

}  // namespace
}  // namespace foothill
