/*
 * Builds the battle screen in Awake and then passes control to Battlelogic: panel updates run its
 * Update, and skill, target and capture clicks are handed to it. The automatic-play setting is
 * kept in a stored preference, and UpdateAuto brings the label and Battlelogic::BAuto in line with
 * it. Target markers are cloned once per slot and left hidden, to be reached later by path.
 */
#include "screens/battle/battle_ui.h"

#include "battle/battle_map_logic.h"
#include "battle/battle_map_manager.h"
#include "battle/battlelogic.h"
#include "battle/bullet_manager.h"
#include "engine/platform/prefs.h"
#include "screens/battle/battle_pause_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr char kAutoLabel[] = "info2/Button1/Label";
constexpr char kOption[] = "info/option";
constexpr char kSkillButton[] = "info/option/skill/0";
constexpr char kCaptureButton[] = "info/option/left/0";
constexpr char kCapturePct[] = "info/option/left/0/pct";
constexpr char kMarker[] = "info/se";

}  // namespace

void BattleUI::Open() {
    PanelManager& panels = PanelManager::Instance();
    panels.ClosePanel(EUILogicType::GuajiUI);
    panels.CreatePanel(EUILogicType::BattleUI);
}

void BattleUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("top/pause", &BattleUI::PauseClick);
    mono->UpdateAction = [this] { Tick(); };
    SetShown("top/bar/unit", false);
    // A running auto-explore choice forces automatic play on. It is written to the preference
    // before the read below, so it also stays on for later battles until the player switches it
    // off.
    if (BattleMapLogic::Instance().GuajiTag > 0) Prefs::SetInt(autoTag, 1);
    const int tag = Prefs::GetInt(autoTag, 0);
    OnClick("info2/Button1", &BattleUI::AutoClick);
    mono->AddClick(Child(kSkillButton), [](Node&) { Battlelogic::Instance().SkillClick(); });
    UpdateAuto(tag);
    initSelect();
    SetShown(kOption, false);
    mono->AddClick(Child(kCaptureButton), [](Node&) { Battlelogic::Instance().ZhuaPuClick(); });
    // The skill name is made transparent rather than hidden, so its node stays active.
    Find<LabelWidget>("popskillname").Owner().SetAlpha(0);
    OnLongPress(kSkillButton, &BattleUI::SkillLongPress);
    BulletManager::Instance().Init(transform);
    OnClick("TR/pause", &BattleUI::PauseClick);
    NameMapArt();
}

void BattleUI::Tick() {
    Battlelogic::Instance().Update();
}

void BattleUI::NameMapArt() {
    // A MapShowType of 2 gives the sprites a2_1, a2_21 and a2_42.
    const std::string set = "a" + std::to_string(BattleMapManager::Instance().MapShowType);
    Find<Sprite>("info/map/a1").SetSprite(set + "_1");
    Find<Sprite>("info/map/a2").SetSprite(set + "_21");
    Find<Sprite>("info/map/bg").SetSprite(set + "_42");
}

void BattleUI::UpdateAuto(int tag) {
    SetText(kAutoLabel, tag != 0 ? kAutoOn : kAutoOff);
    Battlelogic::Instance().BAuto = tag != 0;
}

void BattleUI::AutoClick() {
    // Toggles the stored value, not the running flag: 0 becomes 1, and any other value becomes 0.
    const int stored = Prefs::GetInt(autoTag, 0) == 0 ? 1 : 0;
    Prefs::SetInt(autoTag, stored);
    UpdateAuto(stored);
}

// Makes 19 markers from one template: 9 for each side and one for the centre. The template's pct
// child is hidden before the cloning, so that the copies start with it hidden.
void BattleUI::initSelect() {
    Node& item = Child(kMarker);
    item.Hide();
    if (const Ref<Node> pct = item.Find("pct")) pct->Hide();
    for (const char* side : {"info/pos", "info/pose"}) {
        for (int i = 0; i < kSlots; ++i) addSe(item, Child(side), i);
    }
    addSe(item, Child("info/center"), kCentreSlot);
}

// Puts a copy under the parent's child named after the slot. The copy is named "se", which gives
// the paths HideSkillSE relies on, such as info/pos/4/se or info/center/-1/se.
Node& BattleUI::addSe(Node& item, Node& parent, int i) {
    const std::string name = std::to_string(i);
    Node& copy = item.Clone(parent.Find(name));
    copy.SetName("se");
    copy.SetScale(1);
    copy.SetPosition(Vec2(0));
    copy.Hide();
    if (const Ref<Node> mark = copy.Find("se")) {
        // The inner node takes the slot's number as its name and receives the click; for the
        // centre that name is "-1".
        mark->SetName(name);
        mono->AddClick(*mark, [](Node&) { Battlelogic::Instance().SkillTargetClick(); });
    }
    return copy;
}

void BattleUI::HideSkillSE() {
    for (int i = 0; i < kSlots; ++i) {
        const std::string slot = std::to_string(i);
        SetShown("info/pos/" + slot + "/se", false);
        SetShown("info/pose/" + slot + "/se", false);
        SetShown("info/pose/" + slot + "/se/pct", false);
    }
    SetShown("info/center/-1/se", false);
}

void BattleUI::ShowZhuapuPct(int pct) {
    SetText(kCapturePct, std::to_string(pct));
    // The text is set even when the label has no fade; with one, it restarts from the beginning
    // for every new percentage.
    if (const Ref<TweenAlpha> fade = TryFind<TweenAlpha>(kCapturePct)) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

// The straight default curve would leave a dodger standing aside, so without the HUD's curve nobody moves.
Curve BattleUI::GetTweenCurve() const {
    Curve flat({Vec2(0, 0), Vec2(1, 0)});
    if (!transform) return flat;
    if (const Ref<TweenPosition> tween = transform->TryGet<TweenPosition>("misstween")) return tween->curve;
    return flat;
}

void BattleUI::PauseClick() {
    BattlePauseUI::Instance().Open();
}

void BattleUI::CloseBattle() {
    // The battle is cleared first, while the panel that shows its units is still open.
    Battlelogic::Instance().ClearBattle();
    CloseUI();
}

}  // namespace foothill
