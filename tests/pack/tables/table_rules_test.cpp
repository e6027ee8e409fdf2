/*
 * Checks the rules that the packer holds the game's tables to, by breaking them one after another.
 * The fixture keeps the text of each table in a map that starts out as a set that passes; a test
 * edits the map, and Check writes it all out and returns the packer's report, empty when it
 * packed. Some tests also put source files beside the content folder, because the rules cover rows
 * that the code names.
 */
#include <map>

#include <gmock/gmock.h>

#include "data/ids.h"
#include "data/tables/records.h"
#include "data/tables/thrift_serialize.h"
#include "pack/content_fixture.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

// The constructor gives each table listed here a header with just an id, and the first test
// expects a packed file for each.
constexpr const char* kTables[] = {
    "ItemConfig",  "HeroConfig",  "SkillConfig",   "BuffConfig",         "LevelConfig",  "LanguageConfig",
    "SceneConfig", "NameConfig",  "MonsterConfig", "ActionConfig",       "CropsConfig",  "NpcConfig",
    "TalkConfig",  "BuildConfig", "FishingConfig", "MineConfig",         "ZhizuoConfig", "PetConfig",
    "TaskConfig",  "HouseConfig", "WeaponConfig",  "WeaponActionConfig", "CreateConfig"};

// The least that passes: empty tables, but every good that a hero may want, and the hands that hold them.
class TableRulesTest : public ContentFixture {
protected:
    TableRulesTest() {
        for (const char* table : kTables) sources[table] = "id\n";
        // The reference stays good while other tables are added, since a std::map does not move
        // its entries.
        std::string& goods = sources["WeaponConfig"];
        goods = "id,type,subtype,material_id,material_num\n";
        for (int kind = 1; kind <= gear_kind::kNecklace; ++kind) {
            // Both ends count, so a kind of gear gets kTopTier + 1 rows, with the kind as its
            // subtype.
            for (int tier = 0; tier <= good_id::kTopTier; ++tier) {
                goods += fmt::format("{},1,{},0|0|0,0|0|0\n", good_id::Gear(kind, tier), kind);
            }
        }
        goods += "10000,2,1,0|0|0,0|0|0\n10002,2,1,0|0|0,0|0|0\n10003,2,2,0|0|0,0|0|0\n";
        for (int cure = 12001; cure <= 12006; ++cure) goods += fmt::format("{},5,0,0|0|0,0|0|0\n", cure);
        for (int potion = good_id::kHealingPotion; potion <= good_id::kLastElixir; ++potion) {
            goods += fmt::format("{},4,1,0|0|0,0|0|0\n", potion);
        }
        std::string& hands = sources["WeaponActionConfig"];
        hands = "id,run_offx,run_offy,idle_offx,idle_offy\n";
        // Leaves the four offsets empty, which the rules accept.
        for (int kind = 1; kind <= gear_kind::kLastHandGear; ++kind) hands += fmt::format("{},,,,\n", kind);
    }

    // Writes every table again on each call, so a test may change the sources and check several
    // times.
    std::string Check() {
        for (const auto& [table, text] : sources) Write("tables/" + table + ".csv", text);
        return Failure();
    }

    std::map<std::string, std::string> sources;
};

TEST_F(TableRulesTest, PacksEveryTableAsItsRecordsRead) {
    // There is no icon column, and the field must then come out as unset, not as an empty text.
    sources["ItemConfig"] = "id,name,sell_gold,type\n52,铁矿石,3,5\n";
    ASSERT_EQ(Check(), "");
    const std::string bytes = Read("ResTxt/ItemConfig_txtpkg.bytes");
    ItemConfigTable items;
    ThriftSerialize::DeSerialize(&items, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    // Stops the test before Data[0] is read from an empty table.
    ASSERT_EQ(items.Data.Count(), 1);
    EXPECT_EQ(items.Data[0].name, "铁矿石");
    EXPECT_EQ(items.Data[0].sell_gold, 3);
    EXPECT_FALSE(IsSet(items.Data[0], items.Data[0].icon));
    for (const char* table : kTables) EXPECT_TRUE(exists(assets / "ResTxt" / (std::string(table) + "_txtpkg.bytes")));
}

// The text takes the place of the whole table, header included, while the other tables stay as
// they pass.
struct BrokenRule {
    const char* table;
    const char* text;
    const char* report;
};

TEST_F(TableRulesTest, EachBrokenRuleIsNamedWithItsLine) {
    const BrokenRule cases[] = {
        {"BuildConfig", "id,type,tag,farmid\n21,1,1,5\n", "BuildConfig.csv:2: farmid 5 has no CropsConfig row"},
        {"BuildConfig", "id,type,tag\n# shops\n608,25,3\n", "BuildConfig.csv:3: the shop 608 has no CreateConfig row"},
        {"BuildConfig", "id,gold\n21,12x\n", "BuildConfig.csv:2: gold: not a whole number"},
        {"BuildConfig", "id,price\n21,5\n", "BuildConfig.csv:1: a BuildConfig has no field \"price\""},
        {"BuildConfig", "id\n21\n21\n", "BuildConfig.csv:3: the id 21 is used twice"},
        {"CreateConfig", "id,line1_id,line2_id\n601,100|99999,0|0\n", "the good 99999 has no WeaponConfig row"},
        {"CreateConfig", "id,line1_id,line2_id\n601,0|100,0|0\n",
         "CreateConfig.csv:2: only the last line may be empty"},
        {"CropsConfig", "id,loot_id\n1,50|0\n", "CropsConfig.csv:2: loot_id 50 has no ItemConfig row"},
        {"HeroConfig", "id,sex\n1,2\n", "HeroConfig.csv:2: no name has name2_sex 2"},
        {"TaskConfig", "id,nextid,type,value\n100,101,2,3\n", "TaskConfig.csv:2: nextid 101 has no TaskConfig row"},
        {"TaskConfig", "id,nextid,type,value\n100,101,2,3\n101,100,2,4\n", "the quest chain comes back"},
        {"TaskConfig", "id,nextid,type,value\n100,0,1,21\n", "TaskConfig.csv:2: the building 21 has no BuildConfig"},
        {"TaskConfig", "id,nextid,type\n100,0,0\n", "the first quest would never be done"},
        {"ItemConfig", "id,type\n17,3\n", "ItemConfig.csv:2: a seed must be the second loot_id entry of a crop"},
        {"ItemConfig", "id,type,attid\n30,20,2\n", "ItemConfig.csv:2: equipment needs attid"},
        {"ItemConfig", "id,type,attid\n30,20,3\n", "equipment can roll the skill 201, which has no row"},
        {"ItemConfig", "id,nameid\n30,20000\n", "ItemConfig.csv:2: nameid 20000 has no LanguageConfig row"},
        {"LanguageConfig", "id,cn,en\n20000,字,word\n", "LanguageConfig.csv:2: every text needs all seven languages"},
        {"TalkConfig", "id,nextid\n1,2\n", "TalkConfig.csv:2: nextid 2 has no TalkConfig row"},
        {"NpcConfig", "id,random_talk_list\n105,1|2\n", "NpcConfig.csv:2: random_talk_list 1 has no TalkConfig"},
        {"MineConfig", "id,lootid,lootnum\n1,0|0,3\n", "MineConfig.csv:2: lootnum needs one entry for each lootid"},
        {"FishingConfig", "id,uid,lootid\n1,3,400\n", "FishingConfig.csv:2: lootid 400 has no ItemConfig row"},
        {"FishingConfig", "id,uid,lootid\n1,0,400\n", "FishingConfig.csv:2: lootid 400 has no ItemConfig row"},
        {"SkillConfig", "id,skill_type,skill_value1,skill_value2\n1,3,0,77\n", "skill_value2 77 has no BuffConfig"},
        {"BuffConfig", "id,buff_type,value2\n1,147,40\n", "BuffConfig.csv:2: value2 40 has no HeroConfig row"},
        {"ItemConfig", "id,icon\n30,nothing\n", "ItemConfig.csv:2: icon \"nothing\" does not exist"},
        {"HeroConfig", "id,model\n1,ghost\n", "HeroConfig.csv:2: model \"ghost-Idle-Sheet_\" does not exist"},
    };
    for (const BrokenRule& broken : cases) {
        // A copy and not a reference, as the entry itself is overwritten next. Putting it back
        // lets the following case start from tables that pass, with one mistake only.
        const std::string kept = sources[broken.table];
        sources[broken.table] = broken.text;
        EXPECT_THAT(Check(), HasSubstr(broken.report)) << broken.table << "\n" << broken.text;
        sources[broken.table] = kept;
    }
}

TEST_F(TableRulesTest, GoodsNeedRenewableMaterialsAndHandsOfTheirKind) {
    sources["ItemConfig"] = "id,type\n77,5\n";
    std::string& goods = sources["WeaponConfig"];
    // Breaks two rules in one row: the hand gear 105 of kind 1 gets subtype 2, and its first
    // material becomes 77. The 13 characters replaced are exactly those of the text searched for.
    goods.replace(goods.find("105,1,1,0|0|0"), 13, "105,1,2,77|0|0");
    goods += "77,5,0,0|0|0,0|0|0\n";
    const std::string report = Check();
    EXPECT_THAT(report, HasSubstr("the material 77 has no crop, animal or mine that yields it"));
    EXPECT_THAT(report, HasSubstr("hand gear needs subtype 1"));

    sources["CropsConfig"] = "id,loot_id\n1,77|0\n";
    // A crop now yields 77, so that message goes. The wrong subtype is still there, so the report
    // as a whole is not empty.
    EXPECT_THAT(Check(), testing::Not(HasSubstr("the material 77")));
}

TEST_F(TableRulesTest, HeroesWishForEveryGear) {
    std::string& goods = sources["WeaponConfig"];
    // Cuts the newline before the row and the row itself, 21 characters with a subtype of one
    // digit, and leaves the newline that ends it. The leading newline in the search keeps it from
    // matching inside a longer id.
    goods.erase(goods.find("\n1009,"), 21);
    EXPECT_THAT(Check(), HasSubstr("heroes wish for the good 1009, which has no row"));
}

TEST_F(TableRulesTest, TextsThatTheCodeNamesNeedRows) {
    // WriteFile is called directly because Write would put the file inside the content folder, and
    // the code lies beside it. The first line names a text within a comment, which must not count
    // as a use.
    WriteFile(folder / "src/screens/shop.cpp", "// TextId kOld{3};\nconstexpr TextId kFull{4242};\n");
    EXPECT_THAT(Check(), HasSubstr("src/screens/shop.cpp:2: the text 4242 has no row"));
    // The space after the 3 keeps longer ids that begin with 3 from matching.
    EXPECT_THAT(Check(), testing::Not(HasSubstr("the text 3 ")));

    sources["LanguageConfig"] = "id,cn,en,cn_hk,jp,kr,de,fr\n4242,满,Full,滿,満,가득,Voll,Plein\n";
    // The row has all seven languages, and the text 3 still has none, so an empty report also
    // confirms that the comment was passed over.
    EXPECT_EQ(Check(), "");
}

TEST_F(TableRulesTest, TheGameNeedsTheRowsThatItsCodeNames) {
    // The file holds nothing but a comment, yet with it in place the packer asks for rows that the
    // same tables pass without in the other tests.
    WriteFile(folder / "src/data/ids.h", "// The row ids that the rules of the game name.\n");
    const std::string report = Check();
    EXPECT_THAT(report, HasSubstr("ItemConfig.csv:1: the row 50 is missing (for a new game's stock)"));
    EXPECT_THAT(report, HasSubstr("TaskConfig.csv:1: the row 100 is missing (for the quest chain's start)"));
    EXPECT_THAT(report, HasSubstr("HeroConfig.csv:1: the row 34 is missing (for the arrivals)"));
    // The fixture gives 12006 a row among the goods, but its CreateConfig is empty, so no shop
    // offers it.
    EXPECT_THAT(report, HasSubstr("CreateConfig.csv:1: heroes wish for the good 12006, which no shop line sells"));
}

}  // namespace
}  // namespace foothill::pack
