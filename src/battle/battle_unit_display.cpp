/*
 * Builds what a battle unit shows: its node at a slot of the battle view, the model, bars,
 * floating texts and a timeline marker. LoadAndInstance asks for the model and Instance does the
 * building when it arrives. Order matters inside Instance, because ModelTrans and BarTrans must be
 * set before baseInstance, which hangs the texts on one and looks up the sliders in the other.
 */
#include <string>

#include "battle/battle_unit.h"
#include "battle/battlelogic.h"
#include "core/battle_funcion.h"
#include "core/global_variable.h"
#include "core/resource_manager.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/node_template.h"
#include "ui/framework/floating_text_widget.h"
#include "widgets/panel.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"

namespace foothill {

namespace {

constexpr char kBar[] = "unitbase_modelpkg";
constexpr char kBossBar[] = "unitbossbase_modelpkg";
constexpr char kSummoned[] = "refresh_monster_effectpkg";
constexpr Vec2 kSummonedAt{0, 15};
constexpr float kSummonedSeconds = 1;

std::shared_ptr<NodeTemplate> Loaded(const std::string& name) {
    return ResourceManager::Instance().GetResource<NodeTemplate>(name);
}

// The two sides have separate slot rows: index 2 is "info/pose/2" for a monster and "info/pos/2"
// for a hero.
std::string SlotPath(EUnitType side, int index) {
    return (side == EUnitType::Monster ? "info/pose/" : "info/pos/") + std::to_string(index);
}

}  // namespace

void BattleUnit::LoadAndInstance() {
    // A weak pointer, so that a pending load does not keep the unit alive. The brelease test also
    // drops a unit that was released but is still held elsewhere.
    const std::weak_ptr<BUnitbase> weak = weak_from_this();
    ResourceManager::Instance().CreateResource(models, AssetLoadFinish::Fresh([weak](int, const std::any&) {
                                                   const auto unit = weak.lock();
                                                   if (unit && !unit->brelease)
                                                       static_cast<BattleUnit&>(*unit).Instance();
                                               }));
}

void BattleUnit::Instance() {
    const Ref<Node>& root = Battlelogic::Instance().transform;
    const auto model = Loaded(models);
    // Leaving here keeps ModelTrans unset, so Update runs no AI for the unit.
    if (!root || !model) return;
    const bool monster = unitType == EUnitType::Monster;
    Node& node = Node::Create("hero" + std::to_string(PosIndex), root->Find("info/unitpos"));
    node.SetScale(1);
    Node& made = model->Instantiate(node);
    made.SetPosition(Vec2(0));
    made.SetName("model");
    // The model is mirrored and not the node above it, so bars and texts beside it keep their
    // direction.
    if (monster) made.SetScale(Vec2(-1, 1));
    // World coordinates are used because the slot and the node have different parents.
    if (const Ref<Node> slot = root->Find(SlotPath(unitType, Index))) node.SetWorldPosition(slot->WorldPosition());
    if (bBoss) node.SetX(node.Position().x - kBossShift);
    // Taken after the boss shift, so the stored start position includes it.
    startPosition = node.Position();
    ModelTrans = node;
    ModelSprite = made.TryGet<Sprite>("model");

    if (const auto bar = Loaded(bBoss ? kBossBar : kBar)) {
        Node& bars = bar->Instantiate(node);
        bars.SetScale(1);
        bars.SetPosition(Vec2(0));
        BarTrans = bars;
    }
    SkillEffSprite = made.TryGet<Sprite>("eff");
    if (SkillEffSprite) SkillEffSprite->Owner().Hide();
    // The figure draws just above the battle view that holds it, and under its own bars and texts.
    if (const Ref<Panel> panel = made.TryGet<Panel>()) panel->SetLift(kModelLift);
    baseInstance();

    // Without a hit point the shot starts from the model's own origin.
    const Ref<Node> hit = made.Find("point_hit");
    // A model with its own point_shoot keeps it. Otherwise the point is put on the hit point first
    // and the offset of (15, 5) is then added to its local position.
    if (!made.FindOptional("point_shoot")) {
        Node& shoot = Node::Create("point_shoot", made);
        if (hit) shoot.SetWorldPosition(hit->WorldPosition());
        shoot.SetPosition(shoot.Position() + kShootFromHit);
        shoot.SetScale(1);
    }
    Point_tou_trans = hit;
    if (!hit) Log::Error("Point_tou_trans==null   heroid" + std::to_string(ID));
    if (BCallUnit) BattleFuncion::ShowEffect(kSummoned, node, kSummonedAt, kSummonedSeconds);

    // The buff row is found by UID. Without it buffGrid and buffitem are not set here.
    if (const Ref<Node> row = root->Find("info2/ScrollView/Grid/" + std::to_string(UID))) {
        buffGrid = row->Find("Grid");
        buffitem = row->Find("buffitem");
        if (buffitem) buffitem->Hide();
    }
    if (BarTrans) {
        if (const Ref<Node> item = BarTrans->Find("item")) item->Hide();
    }
    TagInit();
    // Comes after baseInstance, which looks up the HP slider.
    UpdateHpBar();
    ChangeAI(EAIState::EAIState_idle);
    // A summoned unit takes the place of the egg in its slot, so the egg is removed.
    if (BCallUnit) {
        if (const Ref<Node> egg = root->Find(SlotPath(unitType, Index) + "/egg")) egg->Destroy();
    }
}

void BattleUnit::TagInit() {
    // Set before the lookups, so the unit has a timeline position even when no marker can be made.
    tagx = kTimelineStart;
    const Ref<Node>& root = Battlelogic::Instance().transform;
    const Ref<Node> bar = root ? root->Find("top/bar") : nullptr;
    const Ref<Node> marker = bar ? bar->Find("unit") : nullptr;
    if (!marker) return;
    Node& tag = marker->Clone(bar);
    tag.SetName("tag" + std::to_string(UID));
    tag.SetPosition(Vec2(kTimelineStart, 0));
    tag.SetScale(1);
    tag.Show();
    TagTrans = tag;
    TagSprite = tag.TryGet<Sprite>("model");
    // The marker shows picture 0 of the unit's sprite series, whose prefix is modelstr.
    if (TagSprite) TagSprite->SetSprite(modelstr + "0");
    // Heroes get a green mark; monsters keep the template's colour.
    if (unitType == EUnitType::Hero) {
        if (const Ref<Sprite> mark = tag.TryGet<Sprite>("model/e")) mark->SetColor(colors::kGreen);
    }
}

void BattleUnit::baseInstance() {
    // Done before the bar check, so a unit without bars still gets its floating texts.
    CreateHudTextComponent();
    if (!BarTrans) return;
    HpBar = BarTrans->TryGet<Slider>("hp");
    MpBar = BarTrans->TryGet<Slider>("mp");
    MpBarEff = BarTrans->Find("mp/Foreground");
}

// The template is preloaded at start; without it the unit simply shows no floating texts.
void BattleUnit::CreateHudTextComponent() {
    const auto text = Loaded(GlobalVariable::HudTextName);
    if (!text || !ModelTrans) return;
    Node& made = text->Instantiate(ModelTrans);
    m_HudTextObj = made;
    m_HudTextComponent = made.TryGet<FloatingTextWidget>();
    made.SetScale(1);
    // A boss has its texts at height 35 instead of 10, and larger fonts below.
    made.SetPosition(bBoss ? kBossTextAt : kTextAt);
    if (!m_HudTextComponent) return;
    m_HudTextComponent->bMonster = unitType == EUnitType::Monster;
    if (bBoss) {
        m_HudTextComponent->NormalFontSize = kBossFont;
        m_HudTextComponent->CritFontSize = kBossCritFont;
    }
}

}  // namespace foothill
