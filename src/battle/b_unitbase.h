// One fighter of the round-based battle: attributes, masked HP and MP, skills, buffs, behaviour and display handles.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "battle/battle_types.h"
#include "battle/buff_manager.h"
#include "battle/skill_manager.h"
#include "data/enums.h"
#include "data/tables/row.h"
#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class Sprite;
class Slider;
class FloatingTextWidget;
class TweenPosition;
enum class HeadTextColorType : std::int32_t;

class BUnitbase : public std::enable_shared_from_this<BUnitbase> {
public:
    static constexpr int kAttCount = 25;
    static constexpr int kMask = -10;
    static constexpr float kTimelineStart = -250;
    static constexpr float kActionLine = 250;
    static constexpr float kFrameTime = 0.1f;
    static constexpr float kMoveSpeed = 900;
    static constexpr float kRebirthDelay = 0.15f;
    static constexpr int kRageOfFullHp = 150;

    BUnitbase();
    virtual ~BUnitbase();
    BUnitbase(const BUnitbase&) = delete;
    BUnitbase& operator=(const BUnitbase&) = delete;

    // Virtual operations, in the order the rules know them.
    virtual void OnDecHp(const UnitPtr& /*unit*/) {}
    virtual void OnDie();
    virtual void Updatekb(int /*round*/) {}
    virtual void initAtt() {}
    virtual void Update() {}
    virtual void ChangeBianYang() {}
    virtual void BianYangBack() {}
    virtual void ReviveHero(float /*pct*/) {}

    UnitPtr Self() { return shared_from_this(); }
    // Drops the links to other units that skills hold, so that a cleared battle frees its units.
    void ReleaseBattleLinks();

    // Attributes.
    int GetAtt(EAttID etype) const { return GetAtt(static_cast<int>(etype)); }
    int GetAtt(int slot) const;
    int GetBaseAtt(int slot) const;
    int HP() const { return hp + random; }
    void SetHP(int value) { hp = value - random; }
    int MP() const { return mp + random; }
    void SetMP(int value) { mp = value - random; }
    int MaxHp() const;
    int MaxMP() const { return GetAtt(EAID_MaxMP); }
    int Attack() const;
    int Defence() const { return GetAtt(EAID_Defence); }
    int Speed() const { return GetAtt(EAID_Speed); }
    int Miss() const { return GetAtt(EAID_Miss); }
    bool BDie() const { return HP() <= 0; }
    // 0 when the maximum is 0 or less, so that a unit without attributes reads empty bars.
    float GetHPSliderValue() const;
    float GetMPSliderValue() const;
    int GetMPValue() const { return MP(); }

    void IncHp(int value, const UnitPtr& addunit, bool bincadd, const std::string& effect);
    void IncMP(int value, const UnitPtr& addunit);
    void DecMp(int value);
    void ChangAtt(EAttID etype, int num);
    void ChangAtt(int etype, int num);

    // Floating texts.
    void AddHeadText(const DamageResult& result);
    void AddHeadTextInfo(HeadTextColorType eColorType, int iValue, bool bBig);
    void AddHeadTextRed(const std::string& info);
    void AddHeadText(const std::string& info, HeadTextColorType eColorType);

    // The action timeline.
    float GetSpeed() const { return 2.0f * static_cast<float>(Speed()); }
    void TagMove(float t);
    float GetMiniTime(float t) const;
    bool BAction() const { return tagx >= kActionLine; }
    float GetTagx() const;
    void UpdateTagOff(float off);

    // Damage and death.
    void DecHp(DamageResult damage, bool breturn, const std::string& hitEffect);
    void ChangeDie();

    // Behaviour.
    void ChangeAI(EAIState state);
    void UpdateAI();
    bool UpdateAni(bool bloop);
    void ForceSetAni(int start, int end);
    void SetSkillEff(bool b);
    void MoveTo(Vec2 pos, std::function<void()> back);
    void MoveToStartPosition();
    void MoveToCenter();
    void MoveToCeneterWaitSelect();
    // Arrival at the centre: the skill starts, or the unit waits there for the player's choice.
    void PreSkillMoveBack();
    void MoveToCeneterWaitSelectBack();
    void StartPlaySkill();
    void PlaySkillBack();
    void UpdateMove();
    void UpdateAIMove();
    Vec2 Position() const;
    void SetPosition(Vec2 position);

    // Display.
    void UpdateHpBar();
    void BuffChangeEvent();
    void ReleaseUnit(bool begg);
    Ref<Node> GetPointShoot() const;
    // Moves the unit to `player`'s side, into the lowest free slot; nothing when all nine are held.
    void ChangeUnitType(const BUnitbase& player);
    void ShowEnemyAppearEffect();
    Ref<Node> GetPointTou() const;

    // Kept for the controller; they do nothing.
    void PlayAni(const std::string& /*aniname*/) {}
    void InitAni(int /*start*/, int /*end*/) {}
    void PlaySkill(int /*skillid*/, const std::vector<UnitPtr>& /*targetList*/) {}
    void AntionEnd() {}
    void BuffAddOrTickEff(int /*id*/) {}

    int ID = 0;
    int UID = 0;
    int Profession = 0;
    EUnitType unitType = EUnitType::Hero;
    int Index = 0;
    int PosIndex = 0;
    int hp = 0;
    int mp = 0;
    int random = kMask;
    std::array<int, kAttCount> baseAtt{};
    std::array<int, kAttCount> addAtt{};
    int TempAddAttack = 0;
    int StealedGold = 0;
    Row<HeroConfig> heroConfig;
    std::string modelstr;
    std::unique_ptr<SkillManager> skillManager;
    std::unique_ptr<BuffManager> buffManager;
    EAIState AIState = EAIState::EAIState_idle;
    SkillPtr currentSkill;
    bool bPlayAttack = false;
    float PlayAttackEndTime = 0;
    int SpriteAniIndex = 0;
    int SpriteAniMin = 0;
    int SpriteAniMax = 0;
    float SpriteAniTime = kFrameTime;
    float currentAniTime = 0;
    Vec2 startPosition{0};
    Vec2 MoveDesPosition{0};
    float MoveSpeed = kMoveSpeed;
    std::function<void()> m_movebackAction;
    bool bBattleUnit = false;
    float tagx = kTimelineStart;
    bool brelife = false;
    bool brelease = false;
    bool bBoss = false;
    bool BCallUnit = false;
    bool BHero = false;
    UnitWeak lastAttackUnit;
    UnitWeak AttackDieUnit;
    Color barColor{1, 200.0f / 255, 0, 1};
    int Level = 1;
    int Gold = 1000;
    float dieTime = 0;

    // Display handles; each may be missing, and then its step is skipped.
    Ref<Node> ModelTrans;
    Ref<Sprite> ModelSprite;
    Ref<Sprite> SkillEffSprite;
    Ref<Node> BarTrans;
    Ref<Slider> HpBar;
    Ref<Slider> MpBar;
    Ref<Node> MpBarEff;
    Ref<Node> m_HudTextObj;
    Ref<FloatingTextWidget> m_HudTextComponent;
    Ref<Node> TagTrans;
    Ref<Sprite> TagSprite;
    Ref<Node> buffGrid;
    Ref<Node> buffitem;
    Ref<Node> Point_tou_trans;
    Ref<TweenPosition> missTween;  // the dodge's sidestep, made on the first dodge

private:
    // Steps of a hit, in order.
    void CounterAttack(const DamageResult& damage);
    int AbsorbByShield(int damage);
    int HitReactions(const DamageResult& damage, int value);
    void CritReactions(const DamageResult& damage);
    void Rebirth();
    void KillRewards(const UnitPtr& killer);
    void DeathTriggers();
    void Survive(const DamageResult& damage);
    void SideStep();
    void ShowHitEffect(const DamageResult& damage, const std::string& hitEffect);
    void AfterHit(const DamageResult& damage, int taken, int value);
    void UpdateSkillState();
    void EndSkillOnce();
    void ShowText(const std::string& text, HeadTextColorType color, bool big, const char* missing);
};

}  // namespace foothill
