/*
 * Checks text lookup by id, the relabelling of tables and layouts, and the names of attributes and
 * languages. A test usually passes rows to LoadTexts, which swaps the text table and runs Load,
 * then sets the static Language::Type and compares what the lookups return. Lookup and relabelling
 * both depend on Type, so it has to be set before they are called. Log lines tell an empty answer
 * that is intended from an id that was not found.
 */
#include "data/language.h"

#include <gtest/gtest.h>

#include "data/ids.h"
#include "data/support/tables_test.h"
#include "engine/scene/node.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class LanguageTest : public TablesTest {
protected:
    // The six other columns share one text, so a wrong choice among them goes unnoticed here; only
    // Chinese against the rest is told apart.
    static LanguageConfig Text(int id, std::string cn, std::string en = "en") {
        LanguageConfig row;
        row.id = id;
        SetField(row, row.cn, std::move(cn));
        for (std::string* column : {&row.en, &row.cn_hk, &row.jp, &row.kr, &row.de, &row.fr}) {
            SetField(row, *column, en);
        }
        return row;
    }

    // Builds a new table on each call, so rows from an earlier call do not add up with these. The
    // result is kept, not asserted, because some tests expect the load to be refused.
    void LoadTexts(std::initializer_list<LanguageConfig> rows) {
        LanguageConfigTable texts;
        for (const LanguageConfig& row : rows) texts.Data.push_back(row);
        Replace(texts);
        loaded = Load();
    }

    int loaded = 0;
};

TEST_F(LanguageTest, TextsByIdInTheCurrentLanguage) {
    LoadTexts({Text(20000, "第一行\\n第二行", "one\\ntwo"), Text(1112, "款式", "Style")});
    ASSERT_EQ(loaded, 1);
    // The row holds a backslash and an n, which the lookup turns into a real line break.
    EXPECT_EQ(Language::GetLanguage(20000), "第一行\n第二行");
    Language::Type = Language::kEnglish;
    EXPECT_EQ(Language::GetLanguage(20000), "one\ntwo");
    // The row has an English text, yet 1112 comes back empty in English, and without a log line.
    EXPECT_EQ(Language::GetLanguage(1112), "");
    // A Type of 8 falls back to the Chinese text.
    Language::Type = 8;
    EXPECT_EQ(Language::GetLanguage(20000), "第一行\n第二行");
    EXPECT_FALSE(log.Contains("GetLanguage"));
}

TEST_F(LanguageTest, ZeroIsEmptyAndUnknownIdsAreLogged) {
    LoadTexts({Text(20000, "字")});
    EXPECT_EQ(Language::GetLanguage(0), "");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Language::GetLanguage(31), "");
    EXPECT_TRUE(log.Contains("GetLanguage ContainsKey=false id=31"));
    EXPECT_EQ(Language::GetLanguage("内置"), "内置");
}

TEST_F(LanguageTest, RepeatedIdOrNamedTextWithoutChineseStopsTheStart) {
    LoadTexts({Text(20000, "甲"), Text(20000, "乙")});
    EXPECT_EQ(loaded, 0);
    EXPECT_TRUE(log.Contains("20000"));

    LanguageConfig named;
    named.id = 1035;
    LoadTexts({named});
    EXPECT_EQ(loaded, 0);
    // The same empty row is refused under id 1035 but accepted under 10000.
    LanguageConfig unnamed;
    unnamed.id = 10000;
    LoadTexts({unnamed});
    EXPECT_EQ(loaded, 1);
}

TEST_F(LanguageTest, TablesAreRelabelledFromTheirTextIds) {
    ASSERT_EQ(Load(), 1);
    const int itemText = tables.GetItemConfig(item_id::kIronOre)->nameid;
    Language::Type = Language::kGerman;
    Language::ChangeTableLanguage();
    EXPECT_EQ(tables.GetItemConfig(item_id::kIronOre)->name, Language::GetLanguage(itemText));
    EXPECT_FALSE(log.Contains("GetLanguage"));

    // Switching back works because the label is looked up again by nameid, not translated from the
    // German one.
    Language::Type = Language::kSimplifiedChinese;
    Language::ChangeTableLanguage();
    EXPECT_EQ(tables.GetItemConfig(item_id::kIronOre)->name, Language::GetLanguage(itemText));
}

TEST_F(LanguageTest, AttributeNames) {
    EXPECT_EQ(Language::GetAttName(EAID_Attack), 1251);
    EXPECT_EQ(Language::GetAttName(EAID_Defence), 1257);
    EXPECT_EQ(Language::GetAttName(EAID_MaxMP), 0);
    EXPECT_TRUE(log.Contains("attname not find  +EAID_MaxMP"));
    EXPECT_EQ(Language::GetAttName(static_cast<EAttID>(40)), 0);
    EXPECT_TRUE(log.Contains("attname not find  +40"));
}

TEST_F(LanguageTest, LanguageNames) {
    Language::Type = 0;
    EXPECT_EQ(Language::GetLanguageName(), "简体中文");
    Language::Type = Language::kKorean;
    EXPECT_EQ(Language::GetLanguageName(), "한국어");
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

TEST_F(LanguageTest, LayoutsAreRelabelledByTheirShortChineseTexts) {
    // Two rows share one Chinese text: the label becomes "OK" from 1035, not "Sure" from 1036.
    LoadTexts({Text(1035, "确定", "OK"), Text(1036, "确定", "Sure"), Text(1040, "很长的一段中文说明", "Long"),
               Text(10001, "取消", "Cancel"), Text(1041, "第一\\n第二", "One\\nTwo")});
    ASSERT_EQ(loaded, 1);
    Node& root = Node::Create("root");
    const auto labelled = [](Node& node, const std::string& text) -> LabelWidget& {
        LabelWidget& label = node.Add<LabelWidget>();
        label.SetText(text);
        return label;
    };
    LabelWidget& top = labelled(root, "确定");
    Node& hidden = Node::Create("hidden", root);
    // Labels below an inactive node must be relabelled too.
    hidden.SetActive(false);
    LabelWidget& deep = labelled(Node::Create("deep", hidden), "确定");
    LabelWidget& tooLong = labelled(Node::Create("long", root), "很长的一段中文说明");
    LabelWidget& bigId = labelled(Node::Create("big", root), "取消");
    LabelWidget& marked = labelled(Node::Create("marked", root), "第一\\n第二");

    Language::ChangLanguage(&root);
    EXPECT_EQ(top.Text(), "确定");
    Language::Type = Language::kEnglish;
    Language::ChangLanguage(&root);
    EXPECT_EQ(top.Text(), "OK");
    EXPECT_EQ(deep.Text(), "OK");
    EXPECT_EQ(tooLong.Text(), "很长的一段中文说明");
    EXPECT_EQ(bigId.Text(), "取消");
    // Layout labels keep the backslash and n as stored, unlike GetLanguage.
    EXPECT_EQ(marked.Text(), "One\\nTwo");
    // The row itself is found by id, so it is the layout pass that skips the long text.
    EXPECT_EQ(Language::GetLanguage(1040), "Long");
}

}  // namespace
}  // namespace foothill
