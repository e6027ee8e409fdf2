// A unit built on an animated model: resources in two batches, named clips, a walk along points and a head display.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "ui/framework/floating_text_widget.h"
#include "units/animation_player.h"
#include "widgets/label_widget.h"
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

// A head text's life: it swells, stays a moment, shrinks and fades, and is gone.
class UnitHeadText : public Component {
public:
    static void Describe(Schema& schema);

    void Active(bool on);

    int FontSize = 48;
    float ScaleFromFactor = 0.3F;
    float PositionFromFactor = 0.8F;
    float FinalPositionFromFactor = 1.5F;
    float Durtime = 0.3F;
    float Alivetime = 0.2F;
    float Alphatime = 0.5F;
    float fadeOutTime = 0.5F;
    float ExtendFactor = 1.2F;
    float m_fScale = 1;
    float m_TS1Factor = 1.8F;
    float m_TS1Prop = 0.6F;

private:
    void OnStart() override;
    void OnUpdate() override;

    Vec2 startScale{1};
    float elapsed = 0;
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
    // Degrees; kept until the root exists, like the position.
    virtual float Rotation() const;
    virtual void Rotation(float degrees);
    virtual void ReleaseResource(bool releaseBase);
    virtual void LoadBaseResources(std::function<void(const std::any&)> callback, std::any param);
    virtual void LoadInstanceResrouces(std::function<void(const std::any&)> callback, std::any param);

    // Walking: an empty path does nothing; a walk in progress ends first, with its callback.
    void StartMove(std::vector<Vec2> path, std::function<void()> onEnd);
    void StopMove();

    void SetLeft();
    void SetRight();
    void FaceToUnit(const Unit& other);

    // Takes the clip `name` from the animation source made from `anipkg`, asking for the asset when it has not come.
    void InitAnimation(const std::string& anipkg, const std::string& name);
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
    void SetNameColor(Color color, std::optional<Color> outline = std::nullopt);
    void SetNameSize(int size);
    void ShowTitle(bool on);
    void SetTitle(const std::string& text);
    void SetTitleColor(Color color, std::optional<Color> outline = std::nullopt);
    void SetTitleSize(int size);
    // Turns the labels toward the game camera, or leaves them upright.
    void SetNameTitleLookCam(bool look);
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
    float tempRotation = 0;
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
    Ref<LabelWidget> m_NameLab;
    Ref<LabelWidget> m_TitleLab;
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
    Ref<Node> animObj;
    Ref<Node> m_HudTextObj;
    Ref<Node> m_HudTextHolder;

private:
    struct Batch {
        int arrived = 0;
        std::function<void(const std::any&)> callback;
        std::any param;
    };
    // The floating texts are made on first use, over the head's bind point.
    bool EnsureHeadText();
    void Load(const std::vector<std::string>& names, const std::shared_ptr<Batch>& batch, bool delayed);
    void Finish(const std::shared_ptr<Batch>& batch, bool delayed);
};

}  // namespace foothill
