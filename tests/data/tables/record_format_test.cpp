/*
 * Checks how records become compact bytes and come back, how they print as text, and how table
 * cells fill their fields. Encode and Decode make the round trips, while DecodeError works on the
 * caller's record, so that a test can see what was filled in before a failure. Presence is kept
 * apart from value: SetField marks a field and IsSet asks for the mark. Hand-made bytes supply the
 * damaged, unknown and repeated input.
 */
#include <gtest/gtest.h>

#include "data/tables/record_import.h"
#include "data/tables/record_text.h"
#include "data/tables/records.h"
#include "data/tables/reserved_records.h"
#include "data/tables/thrift_serialize.h"

namespace foothill {
namespace {

using Bytes = std::vector<std::uint8_t>;

template <class T>
Bytes Encode(const T& record) {
    return *ThriftSerialize::Serialize(&record);
}

// Lets a decoding error escape, which fails the test; input that is expected to fail goes through
// DecodeError.
template <class T>
T Decode(const Bytes& bytes) {
    T record;
    ThriftSerialize::DeSerialize(&record, std::span<const std::uint8_t>(bytes));
    return record;
}

// Returns the error's text, or an empty string when decoding succeeds. The record is an in-out
// parameter because rows read before the error stay in it.
template <class T>
std::string DecodeError(const Bytes& bytes, T& record) {
    try {
        ThriftSerialize::DeSerialize(&record, std::span<const std::uint8_t>(bytes));
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

// The id is assigned plainly while the other fields go through SetField, which also records that
// they are present. Fields left alone, such as offx, must still read as unset after a round trip.
WeaponConfig Sword() {
    WeaponConfig row;
    row.id = 105;
    SetField(row, row.name, "铁剑");
    SetField(row, row.gold, -260);
    SetField(row, row.material_id, {52, 0, 0});
    SetField(row, row.material_num, {3, 0, 0});
    return row;
}

TEST(RecordFormat, RoundTripKeepsValuesAndPresence) {
    WeaponConfigTable table;
    table.Data.push_back(Sword());
    WeaponConfig plain;
    plain.id = 7;
    table.Data.push_back(plain);

    const auto read = Decode<WeaponConfigTable>(Encode(table));
    ASSERT_EQ(read.Data.Count(), 2);
    const WeaponConfig& sword = read.Data[0];
    EXPECT_EQ(sword.id, 105);
    EXPECT_EQ(sword.name, "铁剑");
    EXPECT_EQ(sword.gold, -260);
    EXPECT_EQ(sword.material_id, (List<int>{52, 0, 0}));
    EXPECT_TRUE(IsSet(sword, sword.gold));
    EXPECT_FALSE(IsSet(sword, sword.offx));
    EXPECT_FALSE(IsSet(read.Data[1], read.Data[1].name));
    // Equal bytes show that reading added or lost no presence marks, even in fields not compared
    // above.
    EXPECT_EQ(Encode(read), Encode(table));
}

TEST(RecordFormat, AbsentEmptyAndFilledStayApart) {
    WeaponActionConfig row;
    row.id = 3;
    // Set to an empty list, which must read back as set, whereas run_offy, never touched, must
    // read back as unset.
    SetField(row, row.run_offx, {});
    SetField(row, row.idle_offx, {1, 2});
    WeaponActionConfigTable table;
    table.Data.push_back(row);

    const WeaponActionConfig read = Decode<WeaponActionConfigTable>(Encode(table)).Data[0];
    EXPECT_TRUE(IsSet(read, read.run_offx));
    EXPECT_TRUE(read.run_offx.empty());
    EXPECT_FALSE(IsSet(read, read.run_offy));
    EXPECT_EQ(read.idle_offx, (List<int>{1, 2}));

    LanguageConfig text;
    text.id = 1112;
    SetField(text, text.en, "");
    const LanguageConfig readText = Decode<LanguageConfig>(Encode(text));
    EXPECT_TRUE(IsSet(readText, readText.en));
    EXPECT_FALSE(IsSet(readText, readText.cn));
}

TEST(RecordFormat, TruncatedInputKeepsTheRowsReadSoFar) {
    LanguageConfigTable table;
    for (int id = 1; id <= 3; ++id) {
        LanguageConfig row;
        row.id = id;
        SetField(row, row.cn, "一段相当长的文字，好让截断落在这一行的中间");
        table.Data.push_back(row);
    }
    Bytes bytes = Encode(table);
    // The last ten bytes are the stop bytes of the table and of row 3, then eight bytes of that
    // row's 63-byte text. The cut therefore falls inside the text, and rows 1 and 2 are whole.
    bytes.resize(bytes.size() - 10);

    LanguageConfigTable read;
    EXPECT_FALSE(DecodeError(bytes, read).empty());
    ASSERT_EQ(read.Data.Count(), 2);
    EXPECT_EQ(read.Data[1].id, 2);

    // Each shorter prefix, down to no bytes, must also fail, as the table's closing stop byte is
    // missing from it.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        LanguageConfigTable cut;
        EXPECT_FALSE(DecodeError(Bytes(bytes.begin(), bytes.begin() + static_cast<long>(size)), cut).empty()) << size;
    }
}

// Hand-made compact bytes: a field header is (id delta << 4) | type, with 5 for i32, 8 for text, 9 for a list and
// 12 for a struct (a delta of 0 puts the zigzag id after it); a list header is (count << 4) | element type, or 0xF0 |
// type before a varint count.
TEST(RecordFormat, ListCountOfZeroOrLessIsEmpty) {
    // 0x19 opens field 1 as a list, 0xFC says that structs follow a varint count, and FF FF FF FF
    // 0F is that count with all 32 bits set, which is -1 as an int. The final 0x00 ends the table.
    const Bytes negative{0x19, 0xFC, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x00};
    const auto table = Decode<ItemConfigTable>(negative);
    EXPECT_TRUE(table.Data.empty());
    // The list was announced, so the field counts as present though it holds no rows.
    EXPECT_TRUE(IsSet(table, table.Data));
}

TEST(RecordFormat, HugeListCountReservesNothing) {
    // A hundred million rows announced, one given.
    const Bytes huge{0x19, 0xFC, 0x80, 0xC2, 0xD7, 0x2F, 0x15, 0x0E, 0x00};
    // The varint 80 C2 D7 2F is 100,000,000. The one row given is 0x15 0x0E 0x00: field 1 as i32,
    // zigzag 14 for 7, stop. The bytes end where row 2 should begin, so decoding fails with row 1
    // kept, and memory must grow with the rows read, not with the count announced.
    ItemConfigTable table;
    EXPECT_FALSE(DecodeError(huge, table).empty());
    ASSERT_EQ(table.Data.Count(), 1);
    EXPECT_EQ(table.Data[0].id, 7);
}

TEST(RecordFormat, DeepNestingFailsWithTheDepthError) {
    // A row whose unknown field 15 is a struct nested 70 deep.
    Bytes bytes{0x19, 0x1C, 0xFC};
    bytes.insert(bytes.end(), 70, 0x1C);
    // Table, row, field 15 and the 70 inside it make 73 open structs. 75 stop bytes are enough to
    // close them, so the error cannot come from running out of input.
    bytes.insert(bytes.end(), 75, 0x00);
    LanguageConfigTable table;
    EXPECT_NE(DecodeError(bytes, table).find("Depth limit exceeded"), std::string::npos);
}

TEST(RecordFormat, AHugeMapInAnUnknownFieldIsRefusedBeforeItsSizeIsWorkedOut) {
    // Item row, unknown field 18: a map of 1,401,402,169 entries of two numbers, whose bytes would overflow an int.
    const Bytes bytes{0x0B, 0x24, 0xB9, 0xE6, 0x9E, 0x9C, 0x05, 0x55};
    // In the compact form a number takes at least one byte, so the entries need 2,802,804,338
    // bytes or more, past an int's 2,147,483,647. Worked out in an int, that would wrap to a
    // negative size and slip under a limit, hence the refusal has to come first.
    ItemConfig row;
    EXPECT_NE(DecodeError(bytes, row).find("size limit"), std::string::npos) << DecodeError(bytes, row);
}

TEST(RecordFormat, UnknownAndMistypedFieldsAreSkipped) {
    // Item row: id 7, field 5 (type) as a text, unknown field 18 as a list of texts, field 8 (sell_gold) 4.
    const Bytes bytes{0x15, 0x0E, 0x48, 0x02, 'h', 'i', 0x09, 0x24, 0x28, 0x01, 'a', 0x01, 'b', 0x05, 0x10, 0x08, 0x00};
    // 0x48 steps from field 1 to field 5, while 0x09 0x24 and 0x05 0x10 give ids 18 and 8 in full;
    // the step back from 18 to 8 cannot be written as a delta. Reading sell_gold correctly proves
    // that the two skipped fields used up exactly their own bytes.
    const auto row = Decode<ItemConfig>(bytes);
    EXPECT_EQ(row.id, 7);
    EXPECT_EQ(row.type, EItemType{});
    EXPECT_FALSE(IsSet(row, row.type));
    EXPECT_EQ(row.sell_gold, 4);
}

TEST(RecordFormat, RepeatedFieldKeepsTheLastValueAndList) {
    // Weapon id 1, material_id [5, 6], then material_id [9] again, announced as texts: read as integers anyway.
    const Bytes bytes{0x15, 0x02, 0xC9, 0x25, 0x0A, 0x0C, 0x09, 0x1A, 0x18, 0x12, 0x00};
    // 0xC9 steps from field 1 to 13 and 0x09 0x1A names 13 again. The second list's 0x12 would be
    // a length of 18 if taken as a text; as a zigzag integer it is 9. The result is [9], so the
    // second list replaces the first instead of extending it.
    const auto row = Decode<WeaponConfig>(bytes);
    EXPECT_EQ(row.material_id, List<int>{9});
}

TEST(RecordFormat, MissingRequiredFieldsFail) {
    LanguageConfigTable table;
    // Data with two rows: id 1, then a row with only a text.
    const Bytes bytes{0x19, 0x2C, 0x15, 0x02, 0x00, 0x28, 0x01, 'x', 0x00, 0x00};
    // The bytes are complete, down to the table's stop, so the failure comes from row 2 lacking
    // its id and not from a cut. Row 1 was already stored and stays.
    EXPECT_NE(DecodeError(bytes, table).find("Invalid data"), std::string::npos);
    EXPECT_EQ(table.Data.Count(), 1);

    ItemConfigTable noData;
    EXPECT_NE(DecodeError(Bytes{0x00}, noData).find("Invalid data"), std::string::npos);
    // An empty list is enough for the required Data. Decoding ends at the table's stop byte, so
    // the two bytes after it do no harm.
    EXPECT_FALSE(DecodeError(Bytes{0x19, 0x0C, 0x00, 0xAB, 0xCD}, noData).size());
}

TEST(RecordFormat, NothingHappensWithoutBytesOrTarget) {
    ItemConfigTable table;
    ThriftSerialize::DeSerialize(&table, std::nullopt);
    ThriftSerialize::DeSerialize(static_cast<ItemConfigTable*>(nullptr), std::span<const std::uint8_t>());
    EXPECT_FALSE(IsSet(table, table.Data));
    // Having no bytes at all (nullopt) is passed over, but an empty span for a real target is an
    // error, since even an empty record needs its stop byte.
    EXPECT_FALSE(DecodeError(Bytes{}, table).empty());
}

// The forms differ by record. ItemConfig prints the fields that are set, ConstConfig and
// LevelConfig put a comma before the id as well, and SkillBaseConfig also prints unset fields as
// 0, with no space after its commas. The odd punctuation is part of the expected text.
TEST(RecordFormat, TextForm) {
    ItemConfig item;
    EXPECT_EQ(ToString(item), "ItemConfig()");
    SetField(item, item.id, 7);
    SetField(item, item.type, EItemType{20});
    EXPECT_EQ(ToString(item), "ItemConfig(Id: 7, Type: 20)");

    ConstConfig constant;
    constant.id = 3;
    SetField(constant, constant.value, 9);
    EXPECT_EQ(ToString(constant), "ConstConfig(, Id: 3, Value: 9)");
    LevelConfig level;
    level.id = 2;
    EXPECT_EQ(ToString(level), "LevelConfig(, Id: 2)");
    EXPECT_TRUE(ToString(ItemConfigTable{}).starts_with("ItemConfigTable(, Data: "));

    SkillBaseConfig older;
    SetField(older, older.id, 5);
    const std::string text = ToString(older);
    EXPECT_TRUE(text.starts_with("SkillBaseConfig(Id: 5,NameMessageId: 0,HeroId: 0,")) << text;
    EXPECT_TRUE(text.ends_with(",AttackAim: 0)")) << text;
}

TEST(RecordFormat, OlderTableKeepsTheLaterRowOfARepeatedKey) {
    SkillBaseConfigTable table;
    SkillBaseConfig first;
    SetField(first, first.id, 1);
    SkillBaseConfig second;
    SetField(second, second.id, 2);
    table.skillBaseConfigMap.emplace(4, first);
    Bytes bytes = Encode(table);
    // The map header of one entry becomes one of two, followed by the key 4 and the second row.
    SkillBaseConfigTable two;
    two.skillBaseConfigMap.emplace(4, first);
    two.skillBaseConfigMap.emplace(5, second);
    Bytes twoBytes = Encode(two);
    // Rewrite the second key (zigzag 5 = 0x0A) to 4 (0x08).
    const auto key = std::find(twoBytes.begin() + 4, twoBytes.end(), std::uint8_t{0x0A});
    ASSERT_NE(key, twoBytes.end());
    *key = 0x08;
    const auto read = Decode<SkillBaseConfigTable>(twoBytes);
    ASSERT_EQ(read.skillBaseConfigMap.size(), 1u);
    EXPECT_EQ(read.skillBaseConfigMap.at(4).id, 2);
    // The untouched single-entry table still gives row 1, so the 2 above comes from the repeated
    // key.
    EXPECT_EQ(Decode<SkillBaseConfigTable>(bytes).skillBaseConfigMap.at(4).id, 1);
}

TEST(RecordFormat, CellsFillFieldsByName) {
    WeaponConfig row;
    EXPECT_TRUE(ImportField(row, "id", "105"));
    // A list cell is split at the bars, and negative elements are allowed.
    EXPECT_TRUE(ImportField(row, "material_id", "52|-1|0"));
    EXPECT_TRUE(ImportField(row, "material_num", ""));
    // An empty cell still marks its field as present, unlike offx, which had no cell.
    EXPECT_TRUE(ImportField(row, "gold", ""));
    EXPECT_TRUE(ImportField(row, "name", "铁剑"));
    // An unknown column is reported by the return value, while text that does not fit a known
    // field throws, as below.
    EXPECT_FALSE(ImportField(row, "price", "3"));
    EXPECT_EQ(row.material_id, (List<int>{52, -1, 0}));
    EXPECT_TRUE(IsSet(row, row.material_num));
    EXPECT_TRUE(IsSet(row, row.gold));
    EXPECT_FALSE(IsSet(row, row.offx));
    EXPECT_THROW(ImportField(row, "gold", "12x"), std::invalid_argument);
    // Larger than an int can hold, which is 2,147,483,647 at most.
    EXPECT_THROW(ImportField(row, "gold", "99999999999"), std::invalid_argument);
    // An empty element inside a list is an error, even though a wholly empty cell is accepted.
    EXPECT_THROW(ImportField(row, "material_id", "1||2"), std::invalid_argument);
}

}  // namespace
}  // namespace foothill
