// How a battle reads on the real layout and assets: with every slot of both sides held, no fighter's bars lie over
// another's, a floating text starts clear of its own unit's bars, and the flash of a battle starting plays anew for
// each battle.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/battle_unit.h"
#include "battle/battlelogic.h"
#include "data/enums.h"
#include "drive/inspect.h"
#include "screens/battle/battle_main_ui.h"
#include "support/play_test.h"
#include "ui/framework/floating_text_widget.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr int kKnight = 9101;
constexpr int kSlots = 9;
constexpr int kFirstUid = 100;
// Bars that only touch still read as one, so each keeps this much clear around it.
constexpr float kGap = 4;

class BattleLookTest : public PlayTest {
protected:
    BattleLookTest() { Script("stage battle\n"); }

    std::shared_ptr<BattleUnit> Place(EUnitType side, int index, int uid, bool boss = false) {
        auto unit = BattleUnit::Make(kKnight, index, uid, side);
        unit->PosIndex = uid;
        unit->bBoss = boss;
        Battlelogic::Instance().UnitList.push_back(unit);
        unit->Instance();
        return unit;
    }

    // Where a widget lies in the battle view, whose units are canvas pixels.
    static Rect InView(const Widget& widget) {
        const Affine view = Battlelogic::Instance().transform->WorldTransform().Inverse();
        return view * widget.Owner().WorldTransform() * widget.Area();
    }

    // The hp and rage bars of a unit, each with its margin.
    static std::vector<Rect> Bars(const BattleUnit& unit) {
        std::vector<Rect> bars;
        for (const char* name : {"hp", "mp"}) {
            const Ref<Sprite> bar = unit.BarTrans->TryGet<Sprite>(name);
            if (!bar) continue;
            const Rect area = InView(*bar);
            bars.push_back({area.min - Vec2(kGap / 2), area.max + Vec2(kGap / 2)});
        }
        return bars;
    }
};

TEST_F(BattleLookTest, NoTwoFightersBarsOverlapWithEverySlotHeld) {
    std::vector<std::shared_ptr<BattleUnit>> units;
    int uid = kFirstUid;
    for (const EUnitType side : {EUnitType::Hero, EUnitType::Monster}) {
        for (int index = 0; index < kSlots; ++index) units.push_back(Place(side, index, ++uid));
    }
    Script("frames 2\n");
    for (std::size_t a = 0; a < units.size(); ++a) {
        ASSERT_TRUE(units[a]->BarTrans);
        ASSERT_EQ(Bars(*units[a]).size(), 2u);
        for (std::size_t b = a + 1; b < units.size(); ++b) {
            for (const Rect& mine : Bars(*units[a])) {
                for (const Rect& theirs : Bars(*units[b]))
                    EXPECT_FALSE(mine.Overlaps(theirs))
                        << "the bars of slots " << units[a]->Index << " and " << units[b]->Index << " of sides "
                        << int(units[a]->unitType) << " and " << int(units[b]->unitType);
            }
        }
    }
}

TEST_F(BattleLookTest, AFloatingTextStartsAboveItsUnitsBars) {
    for (const bool boss : {false, true}) {
        const auto unit = Place(EUnitType::Monster, 4, kFirstUid + (boss ? 2 : 1), boss);
        unit->AddHeadText("攻击提升", HeadTextColorType::AddHp);
        Script("frames 8\n");
        ASSERT_TRUE(unit->m_HudTextObj);
        const Ref<LabelWidget> text = unit->m_HudTextObj->TryGet<LabelWidget>("text");
        ASSERT_TRUE(text);
        float top = -1e9F;
        for (const Rect& bar : Bars(*unit)) top = std::max(top, bar.max.y - kGap / 2);
        const float bottom = InView(*text).Centre().y - text->FontSize() / 2;
        EXPECT_GT(bottom, top) << (boss ? "a boss" : "a fighter");
    }
}

class GotoBattleFlashTest : public PlayTest {};

TEST_F(GotoBattleFlashTest, PlaysFromItsStartAtEachBattleAndIsGoneBetween) {
    Script("stage BattleMainUI-gotobattle\n");
    const Ref<Node> flash = FindByPanelPath("BattleMainUI/gotobattle");
    ASSERT_TRUE(flash);
    Script("frames 60\n");
    EXPECT_LT(flash->Alpha(), 0.05F) << "the first flash has faded";
    BattleMainUI::Instance().ShowGotoBattleEff();
    Script("frames 1\n");
    EXPECT_GT(flash->Alpha(), 0.95F);
    EXPECT_LT(flash->Scale().x, 0.9F) << "the second flash grows again from small";
}

}  // namespace
}  // namespace foothill
