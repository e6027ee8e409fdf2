// Pets: small followers on the player's footprint trail that look around while the player stands still.
#pragma once

#include <string>

#include "data/tables/hero_records.h"
#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "data/unit_enums.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class Player;

// What both kinds of pet share: the follow, the look-around and the frame clock.
class PetBase : public MapItemBase {
public:
    PetBase(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void Update() override;
    Vec3 GetPetPos() const;
    static std::shared_ptr<Player> GetPlayer();
    virtual void ChangeFace(EfaceType facing) = 0;
    virtual void Think();

    int Index = 0;
    Ref<Sprite> modelSprite;
    Ref<Panel> modelpanel;
    float IdleThinkTime = 0;
    EAIState aiState = EAIState_null;
    EfaceType faceType = EfaceType_null;
    float CTime = 0;
    int CIndex = 0;

protected:
    static constexpr int kLookRightPct = 32;
    static constexpr int kLookLeftPct = 65;

    void Build();
    static float RollThinkTime();
    virtual void Animate() = 0;
    virtual void Follow(Vec3 point) = 0;
    virtual void StandStill() {}
    virtual void LookElsewhere() = 0;
    virtual void Instance() = 0;
};

// Drawn with a hero's model, painted facing right.
class Pet : public PetBase {
public:
    static constexpr float MaxTime = 0.25F;

    Pet(int id, int uid);
    void ChangeFace(EfaceType facing) override;
    void ChangeState(EAIState /*state*/) {}
    void InitSp();

    Row<HeroConfig> config;
    int AniMinIndex = 0;
    int AniMaxIndex = 0;

private:
    void Instance() override;
    void Animate() override;
    void Follow(Vec3 point) override;
    void LookElsewhere() override {}
};

// Drawn with a pet sheet of three idle and three move strips (down, side, up), painted facing left.
class PetOld : public PetBase {
public:
    PetOld(int id, int uid);
    void ChangeFace(EfaceType facing) override;
    void ChangeState(EAIState state);
    void InitSp();

    Row<PetConfig> config;
    float MaxTime = 0.15F;
    int MaxIndex = 0;

private:
    void Instance() override;
    void Animate() override;
    void Follow(Vec3 point) override;
    void StandStill() override { ChangeState(EAIState_idle); }
    void LookElsewhere() override { ChangeFace(EfaceType_down); }
    int StripStart() const;
};

}  // namespace foothill
