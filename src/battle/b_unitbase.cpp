/*
 * Holds a battle unit's attributes, health and rage, and carries changes over to its bars, head
 * texts, buff icons and mark on the action line. An attribute is the sum of baseAtt and addAtt,
 * and MaxHp and Attack are worked out from these on each call, so buffs only have to change
 * addAtt. A change writes the number first and then redraws what shows it. Nodes and widgets are
 * optional and tested before use. ReleaseUnit destroys the nodes, while the numbers stay readable.
 */
#include "battle/b_unitbase.h"

#include <algorithm>
#include <cstdlib>

#include "battle/battlelogic.h"
#include "battle/skill_base.h"
#include "core/battle_funcion.h"
#include "core/resource_manager.h"
#include "data/language.h"
#include "data/tables/battle_records.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "ui/framework/floating_text_widget.h"
#include "widgets/grid.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr int kImmuneText = 1288;
constexpr float kTextStay = 0;
constexpr float kEffectSeconds = 1;
const char* const kNoWidget = "m_HudTextComponent not create  AddHeadText";
const char* const kNoWidgetInfo = "m_HudTextComponent not create";

bool InRange(int slot) {
    return slot >= 0 && slot < BUnitbase::kAttCount;
}

// A fraction of a maximum that may be 0 on a unit without attributes.
float Fraction(int value, int maximum) {
    if (maximum <= 0) return 0;
    return static_cast<float>(value) / static_cast<float>(maximum);
}

// A buff kind without a colour of its own is shown like an ordinary hit.
HeadTextColorType OverTimeColor(EBuffType kind) {
    switch (kind) {
        case BuffType_zhongdu:
            return HeadTextColorType::Zhongdu;
        case BuffType_zuzhou:
            return HeadTextColorType::ZuZou;
        case BuffType_liuxue:
            return HeadTextColorType::Liuxue;
        case BuffType_ranshao:
            return HeadTextColorType::Ranshao;
        default:
            return HeadTextColorType::DecHp;
    }
}

}  // namespace

// Both managers keep to this very unit, as they are built from a reference to it, and they are
// destroyed with it.
BUnitbase::BUnitbase()
    : skillManager(std::make_unique<SkillManager>(*this)), buffManager(std::make_unique<BuffManager>(*this)) {}

BUnitbase::~BUnitbase() = default;

// A bad slot throws instead of reading past the arrays; slots often come from buff tables, so a
// wrong record shows up here.
int BUnitbase::GetAtt(int slot) const {
    if (!InRange(slot)) throw std::out_of_range("no attribute slot " + std::to_string(slot));
    return baseAtt[slot] + addAtt[slot];
}

int BUnitbase::GetBaseAtt(int slot) const {
    if (!InRange(slot)) throw std::out_of_range("no attribute slot " + std::to_string(slot));
    return baseAtt[slot];
}

// The percentage also covers what buffs added to EAID_MaxHP, while the flat number comes on top:
// 1000 with 50 percent and 50 flat gives 1550. The fraction is dropped, not rounded.
int BUnitbase::MaxHp() const {
    return static_cast<int>((1 + static_cast<float>(GetAtt(EAID_AddHp_pct)) * 0.01f) *
                            static_cast<float>(GetAtt(EAID_MaxHP))) +
           GetAtt(EAID_AddHp_num);
}

int BUnitbase::Attack() const {
    const int slot = static_cast<int>(EAID_Attack);
    // The percentage raises only the base value, and adding 0.5 before the cast rounds to nearest.
    // A base of 101 with 50 percent is 151.5 and becomes 152; an added 20 then counts as it is,
    // giving 172 before the other flat bonuses.
    const float base =
        static_cast<float>(baseAtt[slot]) * (1 + static_cast<float>(GetAtt(EAID_AddAttack_pct)) * 0.01f) + 0.5f;
    return addAtt[slot] + static_cast<int>(base) + GetAtt(EAID_AddAttack_num) + TempAddAttack;
}

float BUnitbase::GetHPSliderValue() const {
    return Fraction(HP(), MaxHp());
}

float BUnitbase::GetMPSliderValue() const {
    return Fraction(MP(), MaxMP());
}

// The sign of the value is ignored, so a negative one heals too. The dead cannot be healed, which
// is why Rebirth sets one point of health first. Only a call with bincadd set gets the healing
// bonus.
void BUnitbase::IncHp(int value, const UnitPtr& /*addunit*/, bool bincadd, const std::string& effect) {
    if (value == 0 || BDie()) return;
    int amount = std::abs(value);
    if (bincadd && GetAtt(EAID_HealADD_pct) > 0)
        amount =
            static_cast<int>((1 + static_cast<float>(GetAtt(EAID_HealADD_pct)) * 0.01f) * static_cast<float>(amount));
    SetHP(std::min(HP() + amount, MaxHp()));
    // The text shows the heal before the cap: a heal of 30 at 90 of 100 shows +30 although only 10
    // points fit.
    AddHeadTextInfo(HeadTextColorType::AddHp, amount, false);
    UpdateHpBar();
    if (!effect.empty() && Point_tou_trans) BattleFuncion::ShowEffect(effect, Point_tou_trans, Vec2(0), kEffectSeconds);
    Battlelogic::Instance().UpdateUnitAtt(*this);
}

// Ignores the sign like IncHp and stops at MaxMP. The dead gain nothing, so DecHp has to call it
// before it takes the health away.
void BUnitbase::IncMP(int value, const UnitPtr& /*addunit*/) {
    if (BDie()) return;
    SetMP(std::min(MP() + std::abs(value), MaxMP()));
    UpdateHpBar();
}

void BUnitbase::DecMp(int value) {
    SetMP(std::max(MP() - value, 0));
    UpdateHpBar();
}

// The overload for a named attribute refreshes the attribute display every time. Current health
// and rage stay as they are, even when their maximum changes.
void BUnitbase::ChangAtt(EAttID etype, int num) {
    const int slot = static_cast<int>(etype);
    if (!InRange(slot)) throw std::out_of_range("no attribute slot " + std::to_string(slot));
    addAtt[slot] += num;
    if (etype == EAID_MaxHP || etype == EAID_MaxMP) UpdateHpBar();
    Battlelogic::Instance().UpdateUnitAtt(*this);
}

void BUnitbase::ChangAtt(int etype, int num) {
    if (!InRange(etype)) throw std::out_of_range("no attribute slot " + std::to_string(etype));
    addAtt[etype] += num;
    // The overload for slots read from buff records refreshes only for the attributes listed here.
    // A caller that changes another one and wants it shown has to call UpdateUnitAtt itself, as
    // HitReactions does.
    switch (static_cast<EAttID>(etype)) {
        case EAID_MaxHP:
            UpdateHpBar();
            Battlelogic::Instance().UpdateUnitAtt(*this);
            break;
        case EAID_MaxMP:
            UpdateHpBar();
            break;
        case EAID_Attack:
        case EAID_Miss:
        case EAID_Crit:
        case EAID_Hit:
        case EAID_Speed:
        case EAID_Defence:
            Battlelogic::Instance().UpdateUnitAtt(*this);
            break;
        default:
            break;
    }
}

// All head texts pass through here. After ReleaseUnit the widget is gone, so a late text ends as a
// warning in the log with the given wording.
void BUnitbase::ShowText(const std::string& text, HeadTextColorType color, bool big, const char* missing) {
    if (!m_HudTextComponent) {
        Log::Warning(missing);
        return;
    }
    m_HudTextComponent->Add(text, kTextStay, color, big);
}

void BUnitbase::AddHeadText(const DamageResult& result) {
    // An immune hit shows a word in place of its number, so this check comes before any colour is
    // chosen.
    if (result.Type == EDamageType::Mianyi) {
        ShowText(Language::GetLanguage(kImmuneText), HeadTextColorType::Mianyi, false, kNoWidget);
        return;
    }
    const HeadTextColorType color =
        result.Type == EDamageType::Buff ? OverTimeColor(result.buffType) : HeadTextColorType::DecHp;
    ShowText("-" + std::to_string(result.Damage), color, result.BCrit(), kNoWidget);
}

void BUnitbase::AddHeadTextInfo(HeadTextColorType eColorType, int iValue, bool bBig) {
    // Zero gives an empty text, except for rage and healing, which the next lines overwrite with a
    // signed number, so they show +0.
    std::string text = iValue == 0 ? "" : std::to_string(iValue);
    if (eColorType == HeadTextColorType::MP || eColorType == HeadTextColorType::AddHp)
        text = "+" + std::to_string(iValue);
    ShowText(text, eColorType, bBig, kNoWidgetInfo);
}

void BUnitbase::AddHeadTextRed(const std::string& info) {
    ShowText(info, HeadTextColorType::DecHp, false, kNoWidget);
}

void BUnitbase::AddHeadText(const std::string& info, HeadTextColorType eColorType) {
    ShowText(info, eColorType, false, kNoWidget);
}

void BUnitbase::TagMove(float t) {
    // Progress is kept in tagx even without a mark on screen. At speed 50, a tenth of a second
    // adds 10.
    tagx += 2.0f * static_cast<float>(Speed()) * t;
    if (TagTrans) TagTrans->SetX(tagx);
    // The depth grows with tagx, so the mark that is further along gets the larger one.
    if (TagSprite) TagSprite->SetDepth(static_cast<int>(tagx + 500));
}

// A unit at the line with no speed would divide by zero; it needs no time at all.
float BUnitbase::GetMiniTime(float t) const {
    // Returns the smaller of t and the time left to the action line. A unit 100 short of it at
    // speed 50 moves 100 per unit of time, so for t = 2 the answer is 1.
    if (tagx + 2.0f * static_cast<float>(Speed()) * t < kActionLine) return t;
    if (Speed() == 0) return 0;
    return (kActionLine - tagx) / (2.0f * static_cast<float>(Speed()));
}

float BUnitbase::GetTagx() const {
    return TagTrans ? TagTrans->Position().x : tagx;
}

void BUnitbase::UpdateTagOff(float off) {
    if (!TagTrans) return;
    // Shifts only the picture inside the mark; tagx and the turn order that depends on it are
    // untouched.
    if (const Ref<Node> model = TagTrans->Find("model")) model->SetX(off);
}

// A full rage bar glows; otherwise it keeps its own colour.
void BUnitbase::UpdateHpBar() {
    if (HpBar) HpBar->SetValue(GetHPSliderValue());
    if (MpBar) MpBar->SetValue(GetMPSliderValue());
    if (!MpBar || !MpBarEff) return;
    const Ref<TweenColor> glow = MpBarEff->TryGet<TweenColor>();
    if (GetMPSliderValue() >= 1) {
        if (glow) glow->PlayForward();
        return;
    }
    if (const Ref<Sprite> fill = MpBarEff->TryGet<Sprite>()) fill->SetColor(barColor);
    // The glow is switched off after the colour is restored; left on, it could go on tinting the
    // bar.
    if (glow) glow->SetEnabled(false);
}

namespace {

void SetLayerLabel(Node& icon, const BuffBase& buff) {
    // A BuffLayer of -1 marks a buff without a count, so its label stays empty; otherwise the
    // current layers are shown.
    if (const Ref<LabelWidget> label = icon.TryGet<LabelWidget>("Label"))
        label->SetText(buff.BuffLayer == -1 ? "" : std::to_string(buff.currentBuffLayer));
}

}  // namespace

// Icons are matched to shown buffs by id, in list order; what is left over is made or destroyed.
void BUnitbase::BuffChangeEvent() {
    if (!buffGrid) return;
    std::vector<BuffPtr> shown = buffManager->GetShowBuffList();
    for (const Ref<Node>& icon : buffGrid->LivingChildren()) {
        const auto match = std::ranges::find_if(
            shown, [&](const BuffPtr& buff) { return std::to_string(buff->BuffID) == icon->Name(); });
        if (match == shown.end()) {
            icon->Destroy();
            continue;
        }
        SetLayerLabel(*icon, **match);
        // Taking the matched buff out of the list lets two buffs with the same id keep two icons,
        // and leaves only those that still need one for the loop below.
        shown.erase(match);
    }
    for (const BuffPtr& buff : shown) {
        if (!buffitem) break;
        Node& icon = buffitem->Clone(buffGrid);
        icon.SetScale(1);
        icon.Show();
        // The name carries the buff id, which the matching above relies on at the next change.
        icon.SetName(std::to_string(buff->BuffID));
        if (const Ref<Sprite> sprite = icon.TryGet<Sprite>()) sprite->SetSprite(buff->buffConfig->icon);
        SetLayerLabel(icon, *buff);
    }
    if (const Ref<Grid> grid = buffGrid->TryGet<Grid>()) grid->Reposition();
}

void BUnitbase::ReleaseBattleLinks() {
    currentSkill = nullptr;
    // Clears only the links into the battle; the skills themselves stay in the list.
    for (const SkillPtr& skill : skillManager->SkillList) skill->ClearTargets();
}

void BUnitbase::ReleaseUnit(bool /*begg*/) {
    // Each pointer is cleared after its node is destroyed, so a second call does no harm. From
    // then on brelease makes DecHp ignore the unit. Taking it off the battle's list is left to the
    // caller, as UpdateAI does.
    for (Ref<Node>* node : {&BarTrans, &ModelTrans, &m_HudTextObj, &TagTrans}) {
        if (*node) (*node)->Destroy();
        *node = nullptr;
    }
    brelease = true;
    m_HudTextComponent = nullptr;
}

Ref<Node> BUnitbase::GetPointShoot() const {
    if (!ModelTrans) {
        Log::Warning("GetPointShoot error");
        return nullptr;
    }
    if (Ref<Node> shoot = ModelTrans->Find("model/point_shoot")) return shoot;
    Log::Warning("Get shoot point error");
    // A model without a shoot point falls back to the head point, which may itself be null, so
    // callers have to test the result.
    return Point_tou_trans;
}

void BUnitbase::ChangeUnitType(const BUnitbase& player) {
    constexpr int kSlots = 9;
    const std::vector<UnitPtr>& units = Battlelogic::Instance().UnitList;
    int slot = 0;
    // Finds the lowest index not used on the player's side: with 0, 1 and 3 taken the unit gets 2.
    // If all nine are taken, the method returns before anything has changed and the unit stays on
    // its side.
    while (slot < kSlots && std::ranges::any_of(units, [&](const UnitPtr& unit) {
               return unit->unitType == player.unitType && unit->Index == slot;
           }))
        ++slot;
    if (slot == kSlots) return;
    Index = slot;
    unitType = player.unitType;
    const bool monster = unitType == EUnitType::Monster;
    const Ref<Node>& root = Battlelogic::Instance().transform;
    if (ModelTrans && root) {
        if (const Ref<Node> model = ModelTrans->Find("model")) model->SetScale(monster ? Vec2(-1, 1) : Vec2(1, 1));
        const Ref<Node> place = root->Find((monster ? "info/pose/" : "info/pos/") + std::to_string(Index));
        if (place) ModelTrans->SetWorldPosition(place->WorldPosition());
        // Read back after the move in world space, because MoveToStartPosition walks in the local
        // coordinates that Position returns.
        startPosition = ModelTrans->Position();
        BattleFuncion::ShowEffect("refresh_monster_effectpkg", ModelTrans, Vec2(0, 15), kEffectSeconds);
    }
    Battlelogic::Instance().UpdateUnitAtt(*this);
    if (TagTrans) {
        if (const Ref<Sprite> mark = TagTrans->TryGet<Sprite>("model/e"))
            mark->SetColor(monster ? colors::kRed : colors::kGreen);
    }
}

// The appearance effect sits on the model's head mark, or on the head point when the model has none.
void BUnitbase::ShowEnemyAppearEffect() {
    if (!ModelTrans) return;
    Ref<Node> at = ModelTrans->Find("m/model/point_tou");
    if (!at) at = Point_tou_trans;
    if (!at) return;
    const char* const kAppear = "appear_effectpkg";
    // The load may finish after this method has returned, so the callback captures its own copy of
    // the node; the name points to a literal and stays valid.
    ResourceManager::Instance().CreateResource(kAppear, AssetLoadFinish::Fresh([at, kAppear](int, const std::any&) {
                                                   const auto asset =
                                                       ResourceManager::Instance().GetResource<NodeTemplate>(kAppear);
                                                   // Either the asset or the node can be missing by the
                                                   // time the load ends, and then no effect is shown.
                                                   if (!asset || !at) return;
                                                   Node& shown = asset->Instantiate(at);
                                                   shown.SetPosition(Vec2(25, 30));
                                                   shown.SetScale(1);
                                                   shown.DestroyAfter(2);
                                               }));
}

Ref<Node> BUnitbase::GetPointTou() const {
    if (!ModelTrans) return nullptr;
    return ModelTrans->Find("model/point_hit");
}

}  // namespace foothill
