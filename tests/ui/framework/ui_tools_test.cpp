/*
 * Checks the helpers that turn numbers, skills and items into what the UI shows. The first tests
 * are pure text work and need no scene; the others build nodes and read back the sprite, colour or
 * text that a helper has set. Several of them reuse one node through a series of calls, so the
 * order of those calls is part of the check.
 */
#include "ui/framework/ui_tools.h"

#include <gtest/gtest.h>

#include "data/tables/battle_records.h"
#include "data/tables/item_records.h"
#include "framework_test.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

TEST(UIToolsTest, NumbersAreCutToTwoDecimalsInTheShortestForm) {
    const std::pair<float, std::string> cases[] = {
        {1.239f, "1.23"}, {2, "2"}, {0.999999f, "1"}, {1.5f, "1.5"}, {0, "0"}, {12.3456f, "12.34"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(UITools::setNum(number), text) << number;
}

BattleSkillConfig Skill(std::string desc, std::vector<int> values, int type = 0, std::vector<EAttID> kinds = {}) {
    BattleSkillConfig skill;
    skill.desc = std::move(desc);
    skill.att_value.assign(values.begin(), values.end());
    skill.type = type;
    skill.att_type.assign(kinds.begin(), kinds.end());
    return skill;
}

TEST(UIToolsTest, BattleSkillTextsTakeTheirValuesTimesTheLevel) {
    const std::pair<BattleSkillConfig, std::string> cases[] = {
        {Skill("伤害%s点", {40}), "伤害120点"},
        {Skill("伤害{0}点，持续{1}回合", {40, 2}), "伤害120点，持续6回合"},
        {Skill("暴击+{0}%", {40}, 1, {static_cast<EAttID>(18)}), "暴击+1.2%"},
        {Skill("防御+{0}%", {5}, 1, {static_cast<EAttID>(19)}), "防御+0.15%"},
        {Skill("攻击+{0}", {40}, 1, {static_cast<EAttID>(3)}), "攻击+120"},
        {Skill("没有数字", {}), "没有数字"},
    };
    for (const auto& [skill, text] : cases) EXPECT_EQ(UITools::GetBattleSkillDesc(skill, 3), text) << skill.desc;
}

TEST(UIToolsTest, ABattleSkillTextWithTooFewValuesFails) {
    // The text has a second place but there is one value, so filling it in fails instead of
    // leaving the place in the text.
    EXPECT_THROW(UITools::GetBattleSkillDesc(Skill("{0} {1}", {1}), 1), std::out_of_range);
}

class UIToolsSceneTest : public FrameworkTest {};

TEST_F(UIToolsSceneTest, CardsTakeTheirBackAndNameColourFromTheItemType) {
    Node& card = Build(R"(<node name="card"><Sprite src="xx"/><node name="name"><Label/></node></node>)");
    ItemConfig item;
    item.name = "南瓜";
    const std::tuple<int, std::string, Color> cases[] = {
        {3, "c27", colors::kGreen},
        {4, "c26", colors::kRed},
        {5, "c28", colors::kYellow},
        {7, "c277", colors::kYellow},
    };
    for (const auto& [type, back, colour] : cases) {
        item.type = static_cast<EItemType>(type);
        UITools::SetCardBg(card, item);
        UITools::SetCardName(card.Child("name"), item);
        EXPECT_EQ(card.Get<Sprite>().SpriteName(), back) << type;
        EXPECT_EQ(card.Get<LabelWidget>("name").GetColor(), colour) << type << " keeps the colour it had";
        EXPECT_EQ(card.Get<LabelWidget>("name").Text(), "南瓜");
    }
}

TEST_F(UIToolsSceneTest, ASkillDescriptionNeedsANodeWithALabelAndASkill) {
    Node& label = Build(R"(<node name="desc"><Label text="old"/></node>)");
    Node& bare = Build(R"(<node name="bare"/>)");
    SkillConfig skill;
    skill.describe = "火球";
    // Three calls that must change nothing: a node without a label, an empty row and no node. They
    // come before the valid call, so that "old" proves that they were ignored.
    UITools::SetSkilldesc(&bare, Row<SkillConfig>(skill), 1, 0);
    UITools::SetSkilldesc(&label, Row<SkillConfig>(), 1, 0);
    UITools::SetSkilldesc(nullptr, Row<SkillConfig>(skill), 1, 0);
    EXPECT_EQ(label.Get<LabelWidget>().Text(), "old");
    UITools::SetSkilldesc(&label, Row<SkillConfig>(skill), 1, 0);
    EXPECT_EQ(label.Get<LabelWidget>().Text(), "火球");
}

TEST_F(UIToolsSceneTest, AnUnknownPictureIsLogged) {
    EXPECT_EQ(UITools::GetSprite(""), nullptr);
    EXPECT_EQ(UITools::GetSprite("nothing_here"), nullptr);
    EXPECT_TRUE(log.Contains("not find sprite path=nothing_here"));
}

}  // namespace
}  // namespace foothill
