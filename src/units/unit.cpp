/*
 * Holds what units on a map share: place and facing, a walk along a list of points, animation
 * clips, head text and labels, and the loading and release of resources. Most methods check their
 * node or widget first, so a unit can be used before its model is there. A walk runs from
 * StartMove through UpdateUnitState to StopMove, which calls the walk's end action. Loads reach
 * the unit through weak references, so it has to be owned by a shared_ptr.
 */
#include "units/unit.h"

#include <algorithm>

#include "core/resource_manager.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "ui/framework/ui_timing.h"

namespace foothill {
namespace {

constexpr float kHeadTextStay = 1;
constexpr char kMissText[] = "闪避";

struct BarLook {
    const char* sprite;
    Vec2 bar;
    Vec2 background;
};

}  // namespace

Unit::Unit(int uid, EUnitType type) : m_iUniqueID(uid), m_eUnitType(type) {}

void Unit::setLifeState(ELifeState state) {
    // Only one step of history is kept, and setting the same state twice makes both fields equal.
    m_eunitStateLast = m_eUnitState;
    m_eUnitState = state;
}

void Unit::UpdateUnitState(float time) {
    // Without a model the walk waits: the path and the state stay as they are until one is set.
    if (modelTransform && m_eUnitState == ELifeState::Move) UpdateMoveState(time);
}

Vec2 Unit::Position() const {
    // The node is the authority once it exists; the stored value only answers until then.
    return rootTransform ? rootTransform->Position() : tempPosition;
}

void Unit::Position(Vec2 value) {
    tempPosition = value;
    if (rootTransform) rootTransform->SetPosition(value);
}

float Unit::Rotation() const {
    return rootTransform ? rootTransform->Rotation() : tempRotation;
}

void Unit::Rotation(float degrees) {
    tempRotation = degrees;
    if (rootTransform) rootTransform->SetRotation(degrees);
}

void Unit::StartMove(std::vector<Vec2> path, std::function<void()> onEnd) {
    // An empty path changes nothing: a walk in progress goes on and `onEnd` is not run.
    if (path.empty()) return;
    // The old walk has to stop before the new one is stored, since StopMove clears the path and
    // runs the stored action. The old walk's action therefore runs first.
    if (m_eUnitState == ELifeState::Move) StopMove();
    m_vMovePath = std::move(path);
    m_movebackAction = std::move(onEnd);
    setLifeState(ELifeState::Move);
}

void Unit::StopMove() {
    m_vMovePath.clear();
    setLifeState(ELifeState::Idle);
    // The slot is emptied and the state set to idle before the action runs, so the action can
    // start another walk without it being wiped here.
    if (const auto action = std::exchange(m_movebackAction, nullptr)) action();
}

void Unit::UpdateMoveState(float time) {
    // The last point was removed by an earlier update, so the end action runs one update after the
    // unit arrives.
    if (m_vMovePath.empty()) {
        StopMove();
        return;
    }
    const Vec2 next = m_vMovePath.front();
    const Vec2 at = Position();
    if (next.x < at.x) SetLeft();
    if (next.x > at.x) SetRight();
    // `time` is used as the length of the step. What is left over at a point is not carried on to
    // the next one.
    Position(MoveTowards(at, next, time));
    if (glm::distance(Position(), next) >= kArrival) return;
    m_vMovePath.erase(m_vMovePath.begin());
    // Points on the way count as reached within kArrival; only the last one is snapped to exactly.
    if (m_vMovePath.empty()) Position(next);
}

// Heroes are painted facing right, monsters facing left.
void Unit::SetLeft() {
    // This writes the whole scale, so another size set on the root is replaced by 1.
    if (rootTransform) rootTransform->SetScale(Vec2(m_eUnitType == EUnitType::Hero ? -1.0F : 1.0F, 1.0F));
}

void Unit::SetRight() {
    if (rootTransform) rootTransform->SetScale(Vec2(m_eUnitType == EUnitType::Hero ? 1.0F : -1.0F, 1.0F));
}

void Unit::FaceToUnit(const Unit& other) {
    // Units with the same x fall to the other branch and face left.
    if (other.Position().x > Position().x) {
        SetRight();
    } else {
        SetLeft();
    }
}

// Copies one clip's name and length from an animation package to the model's player. The package
// is instantiated once, hidden, and kept in animObj as the source for later calls. If it is not
// loaded yet, the method requests it, returns, and is run again by the callback.
void Unit::InitAnimation(const std::string& anipkg, const std::string& name) {
    if (!animObj) {
        if (const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(anipkg)) {
            Node& made = asset->Instantiate(nullptr);
            made.Hide();
            animObj = made;
        } else {
            Log::Info(" ResourceManager.Instance.GetResource  null " + name);
        }
    }
    if (!animObj) {
        Log::Info("anipkg  error  name=" + anipkg);
        const std::weak_ptr<Unit> weak = weak_from_this();
        ResourceManager::Instance().CreateResource(anipkg,
                                                   AssetLoadFinish::Fresh([weak, anipkg, name](int, const std::any&) {
                                                       // An asset that never comes is not asked for again.
                                                       const auto self = weak.lock();
                                                       if (!self || !ResourceManager::Instance().GetResource(anipkg))
                                                           return;
                                                       self->InitAnimation(anipkg, name);
                                                   }));
        return;
    }
    const Ref<AnimationPlayer> source = animObj->TryGet<AnimationPlayer>();
    AnimationClipState* clip = source ? source->Clip(name) : nullptr;
    if (!clip) return;
    clip->layer = 0;
    // The player is put on the model at the first clip, so without a model no clip is added.
    if (!m_Animation && modelTransform) m_Animation = modelTransform->GetOrAdd<AnimationPlayer>();
    if (m_Animation) m_Animation->AddClip(clip->name, clip->length, 0);
}

void Unit::PlayAnimation(const std::string& name) {
    // Once the resources are released, this does nothing.
    if (isReleaseResource || !m_Animation || !m_Animation->Has(name)) return;
    m_Animation->CrossFade(name, kPlayAnimationFade);
}

void Unit::PlayAnim(const std::vector<std::string>& names) {
    if (!m_Animation || names.empty()) return;
    // The first clip replaces what plays now, if the player has it; the others are queued behind
    // it in order.
    if (m_Animation->Has(names.front())) m_Animation->CrossFade(names.front(), kCrossFade);
    for (std::size_t i = 1; i < names.size(); ++i) m_Animation->CrossFadeQueued(names[i]);
}

void Unit::PlayAnim(const std::string& name, float time, bool /*crossfade*/) {
    if (!m_Animation || !m_Animation->Has(name)) return;
    m_Animation->CrossFade(name, kCrossFade);
    AnimationClipState& clip = *m_Animation->Clip(name);
    // A start time past the end is held at the end: 3 in a clip of length 2 becomes 2.
    clip.time = std::min(time, clip.length);
}

void Unit::StopAnim(const std::string& name) {
    if (!m_Animation) return;
    // An empty name stops every clip.
    if (name.empty()) {
        m_Animation->Stop();
    } else {
        m_Animation->Stop(name);
    }
}

void Unit::SetAnimTime(const std::string& name, float time) {
    if (AnimationClipState* clip = m_Animation ? m_Animation->Clip(name) : nullptr) clip->time = time;
}

void Unit::SetAnimSpeed(const std::string& name, float speed) {
    if (AnimationClipState* clip = m_Animation ? m_Animation->Clip(name) : nullptr) clip->speed = speed;
}

float Unit::GetAnimCurrTime(const std::string& name) {
    const AnimationClipState* clip = m_Animation ? m_Animation->Clip(name) : nullptr;
    // A missing clip also gives 0, the same as a clip at its start.
    return clip ? clip->time : 0;
}

float Unit::GetAnimTime(const std::string& name) {
    const AnimationClipState* clip = m_Animation ? m_Animation->Clip(name) : nullptr;
    return clip ? clip->length : 0;
}

// An empty name, or a clip the player lacks, asks whether anything plays.
bool Unit::IsPlaying(const std::string& name) const {
    if (!m_Animation) return false;
    if (name.empty() || !m_Animation->Has(name)) return m_Animation->IsPlaying();
    return m_Animation->IsPlaying(name);
}

bool Unit::isPlaying(const std::string& name) const {
    // The defaults differ from IsPlaying: an empty name or a missing player answers true here,
    // while a missing player answers false there.
    if (name.empty() || !m_Animation) return true;
    return m_Animation->IsPlaying(name);
}

void Unit::EnableAnim(bool on) {
    if (m_Animation) m_Animation->EnableAll(on);
}

void Unit::AddHeadText(HeadTextColorType colorType, const std::string& text) {
    if (EnsureHeadText()) m_HudTextComponent->Add(text, kHeadTextStay, colorType, false);
}

std::string Unit::HeadTextOf(EHeroHeadTextLevel level, int value) {
    // A miss keeps its number even at 0, so its text is never empty. For the other levels 0 gives
    // an empty text, which AddHeadTextInfo takes as nothing to show.
    if (level == EHeroHeadTextLevel::Miss) return kMissText + std::to_string(value);
    if (value == 0) return "";
    return std::to_string(value);
}

void Unit::AddHeadTextInfo(EHeroHeadTextLevel level, int value, bool big, int /*camp*/) {
    if (!m_HeadText) return;
    const std::string text = HeadTextOf(level, value);
    if (text.empty()) return;
    if (level == EHeroHeadTextLevel::Miss) {
        AddHeadText(HeadTextColorType::Miss, text);
    } else if (value > 0) {
        // A positive value is shown as a gain at any level other than a miss.
        AddHeadText(HeadTextColorType::AddHp, text);
    } else if (level == EHeroHeadTextLevel::HP) {
        AddHeadText(big ? HeadTextColorType::DecRage : HeadTextColorType::DecHp, text);
    }
}

void Unit::SetBloodBar(float fraction) {
    if (m_BloodBar) m_BloodBar->SetFillAmount(fraction);
}

void Unit::VisibelBloodBar(bool on) {
    if (m_BloodBarObj) m_BloodBarObj->SetActive(on);
}

void Unit::SetBloodBarColor(EBloodBarType type) {
    if (!m_BloodBar) return;
    // Built at the first call and shared by all units. A new bar type needs an entry here, since
    // `at` throws for a key it lacks.
    static const std::map<EBloodBarType, BarLook> looks{
        {EBloodBarType::Enemy, {"jindutiao_zhandou_08", {78, 8}, {80, 10}}},
        {EBloodBarType::EnemyBoss, {"jindutiao_zhandou_08", {0, 0}, {0, 0}}},
        {EBloodBarType::Friend, {"jindutiao_zhandou_09", {108, 8}, {110, 10}}},
        {EBloodBarType::ControlHero, {"jindutiao_zhandou_07", {108, 8}, {110, 10}}},
    };
    const BarLook& look = looks.at(type);
    m_BloodBar->SetSprite(look.sprite);
    // A boss bar changes its sprite and keeps its size, so the zero sizes in its entry are not
    // applied.
    if (type == EBloodBarType::EnemyBoss) return;
    m_BloodBar->SetSize(look.bar);
    if (m_BloodBarBG) m_BloodBarBG->SetSize(look.background);
}

void Unit::ShowName(bool on) {
    if (m_NameLab) m_NameLab->Owner().SetActive(on);
}

void Unit::SetName(const std::string& text) {
    if (m_NameLab) m_NameLab->SetText(text);
}

std::string Unit::GetName() const {
    return m_NameLab ? m_NameLab->Text() : std::string();
}

void Unit::ResetTitle(const std::string* title) {
    // A null title clears the label.
    if (m_TitleLab) m_TitleLab->SetText(title ? *title : std::string());
}

void Unit::SetHeadInfoPosition(float y) {
    // Keeps the first height that is not 0; later calls move the labels but leave it alone.
    if (lastheight == 0) lastheight = y;
    // The name and the bar sit at fixed distances above the given height: for 2 they stand at 2.05
    // and 2.22.
    if (m_NameLab) m_NameLab->Owner().SetY(y + 0.05F);
    if (m_BloodBarObj) m_BloodBarObj->SetY(y + 0.22F);
}

void Unit::ModelTrans(const Ref<Node>& model) {
    modelTransform = model;
    // The tag lets code that has only the model node find the id of its unit.
    if (model) model->GetOrAdd<UnitOwnerTag>().OwnerUID = m_iUniqueID;
}

Ref<Node> Unit::findChildTransform(const Node& root, std::string_view name) {
    for (const Ref<Node>& child : root.Children()) {
        if (child->Name() == name) return child;
        // A child's whole subtree is searched before its next sibling, so with duplicate names the
        // first in that order wins. The root's own name is not tested.
        if (Ref<Node> below = findChildTransform(*child, name)) return below;
    }
    return nullptr;
}

Ref<Node> Unit::getBindPoint(const std::string& name) const {
    const auto found = m_BindPoint.find(name);
    return found == m_BindPoint.end() ? nullptr : found->second;
}

void Unit::ReleaseResource(bool /*releaseBase*/) {
    // Set directly and not through StopMove, so the end action of a walk in progress does not run.
    m_eUnitState = ELifeState::None;
    if (m_Animation) m_Animation->Stop();
    isReleaseResource = true;
    if (rootTransform) rootTransform->Destroy();
    if (m_HudTextHolder) m_HudTextHolder->Destroy();
    if (m_HudTextObj) m_HudTextObj->Destroy();
    if (animObj) animObj->Destroy();
    m_BindPoint.clear();
    for (const std::string& name : otherResourceList) ResourceManager::Instance().ReleaseResource(name);
    // Cleared so that a second call does not release the same names again.
    otherResourceList.clear();
}

void Unit::LoadBaseResources(std::function<void(const std::any&)> callback, std::any param) {
    // The batch is shared by the callbacks of all its requests, which count their arrivals in it.
    // An empty list makes no request, so the callback does not run.
    Load(baseResources, std::make_shared<Batch>(Batch{0, std::move(callback), std::move(param)}), false);
}

void Unit::LoadInstanceResrouces(std::function<void(const std::any&)> callback, std::any param) {
    Load(instanceResources, std::make_shared<Batch>(Batch{0, std::move(callback), std::move(param)}), true);
}

// Every arrival counts, a missing asset too; the unit may be gone by then, so it is held weakly.
void Unit::Load(const std::vector<std::string>& names, const std::shared_ptr<Batch>& batch, bool delayed) {
    const std::weak_ptr<Unit> weak = weak_from_this();
    const auto size = static_cast<int>(names.size());
    for (const std::string& name : names) {
        ResourceManager::Instance().CreateResource(
            name, AssetLoadFinish::Fresh([weak, batch, size, delayed](int, const std::any&) {
                const auto self = weak.lock();
                // With three names the first two arrivals return here and the third finishes the
                // batch. The size is taken before the first request, so an arrival during the loop
                // cannot end the batch early.
                if (!self || ++batch->arrived != size) return;
                self->Finish(batch, delayed);
            }));
    }
}

// Monsters of a wave come in one after another.
void Unit::Finish(const std::shared_ptr<Batch>& batch, bool delayed) {
    // Taking the callback out of the batch means it can run only once.
    auto callback = std::exchange(batch->callback, nullptr);
    if (!callback) return;
    if (!delayed || MonsterIndex <= 0) {
        callback(batch->param);
        return;
    }
    const std::any param = batch->param;
    // The wait grows with the index: monster 3 waits three delays, while index 0 runs at once. The
    // timer holds copies of the callback and its parameter and not the unit, so it fires even if
    // the unit is gone by then.
    RunOnceAfter(static_cast<float>(MonsterIndex) * kMonsterDelay, [callback, param] { callback(param); });
}

}  // namespace foothill
