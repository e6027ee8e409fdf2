// A unit built on an animated model: resources in two batches, named clips, a walk along points and a head display.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/framework/floating_text_widget.h"
#include "units/animation_player.h"
#include "widgets/label.h"
#include "widgets/sprite.h"

namespace foothill {

enum class ELifeState { None, Idle, Move, Attack, Attacked, Die, Disapper, Born, Abnormal, Max };
enum class EUnitType { Hero, Monster, Max };
enum class EBloodBarType { Enemy, EnemyBoss, Friend, ControlHero };
enum class EHeroHeadTextLevel { HP, Miss, Gold, MP };

class Life {
public:
    virtual ~Life() = default;
    virtual void setLifeState(ELifeState state) = 0;
    virtual ELifeState getLifeState() const = 0;
};

// Ties a model back to the unit that it shows.
class UnitOwnerTag : public Component {
public:
    int OwnerUID = 0;
};

class Unit : public Life, public std::enable_shared_from_this<Unit> {
public:
    static constexpr const char* UNIT_COMMON_BASE = "modelbase_modelpkg";
    static constexpr const char* UNIT_POINT = "point_modelpkg";
    static constexpr const char* UNIT_HEAD_TEXT = "Text";
    static constexpr const char* UNIT_HEAD_BLOODBAR = "BloodBar";
    static constexpr const char* UNIT_HEAD_TITLE = "Title";
    static constexpr const char* UNIT_HEAD_NAME = "Name";
    static constexpr float kCrossFade = 0.1F;
    static constexpr float kPlayAnimationFade = kCrossFade + 0.3F;
    static constexpr float kArrival = 0.2F;
    static constexpr float kMonsterDelay = 0.15F;

    Unit(int uid, EUnitType type);

    void setLifeState(ELifeState state) override;
    ELifeState getLifeState() const override { return m_eUnitState; }
    virtual void Instance() { isInstanceOk = true; }
    virtual void UpdateUnitState(float time);
    virtual void UpdateMoveState(float time);
    virtual Vec2 Position() const;
    virtual void Position(Vec2 value);
    virtual void ReleaseResource(bool releaseBase);
    virtual void LoadBaseResources(std::function<void(const std::any&)> callback, std::any param);
    virtual void LoadInstanceResrouces(std::function<void(const std::any&)> callback, std::any param);

    // Walking: an empty path does nothing; a walk in progress ends first, with its callback.
    void StartMove(std::vector<Vec2> path, std::function<void()> onEnd);
    void StopMove();

    void SetLeft();
    void SetRight();
    void FaceToUnit(const Unit& other);

    void PlayAnimation(const std::string& name);
    void PlayAnim(const std::vector<std::string>& names);
    void PlayAnim(const std::string& name, float time, bool crossfade);
    void StopAnim(const std::string& name);
    void SetAnimTime(const std::string& name, float time);
    void SetAnimSpeed(const std::string& name, float speed);
    float GetAnimCurrTime(const std::string& name);
    float GetAnimTime(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying(const std::string& name) const;
    void EnableAnim(bool on);

    void AddHeadText(HeadTextColorType colorType, const std::string& text);
    void AddHeadTextInfo(EHeroHeadTextLevel level, int value, bool big, int camp);
    void AddHeadBubble(const std::string& /*msg*/) {}
    // The text of a head display entry, as AddHeadTextInfo shows it; empty shows nothing.
    static std::string HeadTextOf(EHeroHeadTextLevel level, int value);

    void SetBloodBar(float fraction);
    void VisibelBloodBar(bool on);
    void SetBloodBarColor(EBloodBarType type);
    void ShowName(bool on);
    void SetName(const std::string& text);
    std::string GetName() const;
    void ResetTitle(const std::string* title);
    void SetHeadInfoPosition(float y);

    void ModelTrans(const Ref<Node>& model);
    Ref<Node> ModelTrans() const { return modelTransform; }
    static Ref<Node> findChildTransform(const Node& root, std::string_view name);
    Ref<Node> getBindPoint(const std::string& name) const;

    ELifeState m_eUnitState = ELifeState::None;
    ELifeState m_eunitStateLast = ELifeState::None;
    bool isBoss = false;
    float m_modelHeight = 0;
    float m_modelRadius = 0.5F;
    Vec2 tempPosition{0};
    bool isInstanceOk = false;
    std::vector<Vec2> m_vMovePath;
    std::function<void()> m_movebackAction;
    Ref<AnimationPlayer> m_Animation;
    std::vector<std::string> m_PlaytAnimLst;
    Ref<Node> m_HeadText;
    Ref<FloatingTextWidget> m_HudTextComponent;
    Ref<Sprite> m_BloodBar;
    Ref<Sprite> m_BloodBarBG;
    Ref<Node> m_BloodBarObj;
    Ref<Label> m_NameLab;
    Ref<Label> m_TitleLab;
    float lastheight = 0;
    int m_iUniqueID = 0;
    int m_iResID = 0;
    EUnitType m_eUnitType = EUnitType::Hero;
    int m_camp = 0;
    float m_modelScale = 1;
    Ref<Node> rootTransform;
    Ref<Node> modelTransform;
    std::map<std::string, Ref<Node>> m_BindPoint;
    bool isReleaseResource = false;
    int MonsterIndex = 0;
    std::vector<std::string> baseResources;
    std::vector<std::string> instanceResources;
    std::vector<std::string> otherResourceList;

private:
    struct Batch {
        int arrived = 0;
        std::function<void(const std::any&)> callback;
        std::any param;
    };
    void Load(const std::vector<std::string>& names, const std::shared_ptr<Batch>& batch, bool delayed);
    void Finish(const std::shared_ptr<Batch>& batch, bool delayed);
};

}  // namespace foothill
