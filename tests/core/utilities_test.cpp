/*
 * Checks ini parsing, text conversion and line files on plain strings and a temporary folder, and
 * the drawing of debug positions on an engine scene. Most cases fix what happens to awkward input
 * such as stray spaces, repeated keys, empty pieces and line numbers out of range.
 */
#include <gtest/gtest.h>

#include "core/debug_manager.h"
#include "core/ini_reader.h"
#include "core/text_util.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace foothill {
namespace {

TEST(IniReaderTest, SectionsAndKeysIgnoreCaseAndTheFirstValueWins) {
    IniReader ini;
    // Packs the awkward cases into one text: a key before any section, a remark, mixed line ends,
    // a repeated key, a section without a name and a line without an equals sign.
    ini.Parse("orphan=1\n; a remark\n[Net]\r\nHost=a.b \nhost=second\nName = x\nPort=8080\n[]\nbad line\n[Empty]\n");
    EXPECT_EQ(ini.GetValue("NET", "HOST"), "a.b");  // the line is trimmed, not the key or value inside
    EXPECT_EQ(ini.GetValue("net", "name"), "");
    // The line splits at the equals sign and keeps the spaces around it, so the key is "name " and
    // the value " x".
    EXPECT_EQ(ini.GetValue("net", "name "), " x");
    EXPECT_EQ(ini.GetValue("net", "orphan"), "");
    EXPECT_EQ(ini.GetInt("net", "port", 0), 8080);
    EXPECT_EQ(ini.GetInt("net", "missing", 7), 7);
    // A value that is not a number gives the default, just as a missing key does.
    EXPECT_EQ(ini.GetFloat("net", "host", 1.5f), 1.5f);
    EXPECT_EQ(ini.GetDouble("net", "port", 0), 8080.0);
    EXPECT_EQ(ini.GetString("empty", "x", "fallback"), "fallback");
    EXPECT_EQ(ini.GetValue("", "host"), "");
    // Net and Empty remain. The nameless section is not kept, and neither is the key that stood
    // before any section.
    EXPECT_EQ(ini.Data().size(), 2u);
}

TEST(TextUtilTest, ConversionsAndMarkup) {
    EXPECT_EQ(TextUtil::ConventString2IntBySplitSign("1|2|30", '|'), (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(TextUtil::ConventString2FloatBySplitSign("0.5,2", ','), (std::vector<float>{0.5f, 2}));
    // One bad piece fails the whole conversion; it is neither skipped nor read as 0.
    EXPECT_THROW(TextUtil::ConventString2IntBySplitSign("1|x", '|'), std::invalid_argument);
    // Unlike a bad number, an empty piece is kept, so positions in the list match those in the
    // text.
    EXPECT_EQ(TextUtil::ConventString2StringBySplitSign("a||b", '|'), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(TextUtil::ToBase64String("中文"), "5Lit5paH");
    EXPECT_EQ(TextUtil::ToBase64String(""), "");
    // The 3 is not a string and is skipped. Every string is followed by a comma, the last one too.
    EXPECT_EQ(TextUtil::GetStringArray({std::string("a"), 3, std::string("b")}), "a,b,");
    EXPECT_TRUE(TextUtil::IsArrayEmpty({}));
    EXPECT_EQ(TextUtil::HandleServerStr("<font color=\"#ff0000\">红</font>字"), "[ff0000]红[-]字");
    EXPECT_EQ(TextUtil::CutServerStr("<b>粗</b>体<br>"), "粗体");
}

TEST(TextUtilTest, LineFiles) {
    TemporaryFolder folder;
    const std::string path = folder.Path().string();
    // A missing file gives no value, which a caller can tell from an empty list.
    EXPECT_EQ(TextUtil::ReadFile(path, "lines.txt"), std::nullopt);
    TextUtil::WriteToLine(path, "lines.txt", "one");
    TextUtil::WriteToLine(path, "lines.txt", "two");
    // Lines count from 1, so with two lines both 0 and 3 are refused, and the file stays as it
    // was.
    EXPECT_FALSE(TextUtil::EditoFileLine(path, "lines.txt", 0, "zero"));
    EXPECT_FALSE(TextUtil::EditoFileLine(path, "lines.txt", 3, "three"));
    EXPECT_TRUE(TextUtil::EditoFileLine(path, "lines.txt", 2, "deux"));
    EXPECT_EQ(TextUtil::ReadFile(path, "lines.txt"), (std::vector<std::string>{"one", "deux"}));
    EXPECT_TRUE(TextUtil::DeleteFile(path, "lines.txt"));
    EXPECT_FALSE(TextUtil::DeleteFile(path, "lines.txt"));
}

class DebugManagerTest : public EngineTest {};

TEST_F(DebugManagerTest, DrawsNothingUnlessDebugging) {
    Node::Create("AppMain");
    DebugManager& debug = DebugManager::GetInstace();
    // With isDebug off the call returns without making any objects.
    debug.ShowPostionList({{1, 2}, {3, 4}});
    EXPECT_TRUE(debug.m_posObjList.empty());
    debug.isDebug = true;
    debug.ShowPostionList({{1, 2}, {3, 4}});
    EXPECT_EQ(debug.m_posObjList.size(), 2u);
    // Finds the object by its position and removes that one alone.
    debug.clearPostion(Vec2(1, 2));
    EXPECT_EQ(debug.m_posObjList.size(), 1u);
    debug.clearPostionList();
    EXPECT_TRUE(debug.m_posObjList.empty());
}

}  // namespace
}  // namespace foothill
