/*
 * Shows one of three timed bonuses and, once the reward comes back, adds its time to the player's
 * data. Open merely records the kind, so it has to be called before the panel is created: Awake
 * picks the pictures and texts by OpenType, and ADRewardBack reads the same field.
 */
#include "screens/town/get_ad_buff_ui.h"

#include "battle/battlelogic.h"
#include "data/player/game_data.h"

namespace foothill {
namespace {

// A bonus that has run out starts afresh; one still running is extended.
void Extend(float& seconds, float by) {
    // With 120 seconds left, 301 more make 421; at zero or below the old value is dropped, so the
    // result is exactly 301.
    seconds = seconds > 0 ? seconds + by : by;
}

}  // namespace

void GetAdBuffUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &GetAdBuffUI::Close);
    OnClick("info/btn/Button", &GetAdBuffUI::WatchAd);
    SetShown("info/info/sudu", OpenType == kSpeed);
    SetShown("info/info/jinbi", OpenType == kGold);
    SetShown("info/info/attack", OpenType == kAttack);
    if (OpenType == kSpeed) {
        SetText("info/info/Label", "x2");
        SetText("info/btn/Button/Label", "+10分钟");
    } else if (OpenType == kGold) {
        SetText("titleLabel", "获得金币x2");
        SetText("info/info/Label", "x2");
    } else if (OpenType == kAttack) {
        SetText("titleLabel", "英雄攻击+50%");
        SetText("info/info/Label", "+50%");
    }
}

void GetAdBuffUI::ADRewardBack() {
    GameData& game = GameData::Instance();
    if (OpenType == kSpeed) {
        Extend(game.DoubleSpeedTime, kSpeedSeconds);
    } else if (OpenType == kGold) {
        Extend(game.DoubleGoldTime, kBonusSeconds);
    } else if (OpenType == kAttack) {
        Extend(game.DoubleAttackTime, kBonusSeconds);
        // Only the attack bonus also resets the heroes' attack, and it does so after the new time
        // is stored.
        Battlelogic::Instance().ReSetHeroAtt();
    }
    TrySave([&game] { game.Save(); });
    if (transform) CloseUI();
}

void GetAdBuffUI::Close() {
    CloseUI();
}

}  // namespace foothill
