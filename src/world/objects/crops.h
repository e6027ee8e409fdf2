// The one-tile producers that a tap, an elf or the drone harvests: plain crops, hives, mushroom beds and fish traps.
#pragma once

#include <memory>

#include "data/tables/row.h"
#include "data/tables/town_records.h"
#include "widgets/sprite.h"
#include "world/objects/map_item_base.h"

namespace foothill {

class BuildItem;

// States of plain crops and mushroom beds; hives and traps use 0 producing and 1 ready.
inline constexpr int kCropEmpty = -1;
inline constexpr int kCropRipe = 4;
inline constexpr int kCropThirsty = 10;
inline constexpr int kCropReleased = -100;
inline constexpr int kGrowerReady = 1;

class Crops : public MapItemBase {
public:
    Crops(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;
    void ReleaseResource() override;
    void Update() override;
    bool BDoing() override;
    // Re-places the objects after the arrange mode moved the grower.
    void UpdatePos() override;
    virtual void SetStateSprte();

    bool CheckSashuiqi() const;
    void CheckSashuiqipos();
    void ForceChangeShouHuo();
    bool HasModel() const { return static_cast<bool>(RootTrans); }

    int mType = 1;
    std::weak_ptr<BuildItem> BuildParent;
    Row<CropsConfig> config;
    Ref<Node> waterTrans;
    Ref<Node> HoolTrans;
    int statetime = 8;
    float currentTime = 0;

protected:
    Crops(int id, int uid, EMapItem kind);
    void DropLoot(int itemId, Vec3 offset);
    void PulseWater();
    void ShowChild(std::string_view child, bool shown) const;
    void Instance();
    void MakeSoil();
    void Replant();
    void Shake();
};

class BeeBox : public Crops {
public:
    BeeBox(int id, int uid);

    void LoadAndInstance() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;
    void Update() override;
    bool BDoing() override;
    void UpdatePos() override;
    // The production time: flowers shorten it, shared among the hives.
    int ProductionTime() const;

    Ref<Node> LootTrans;
    int statetime = 0;
    Ref<Sprite> beesSp;
    int cindex = 0;
    float ctime = 0;

private:
    void Instance();
};

class Mushroom : public Crops {
public:
    Mushroom(int id, int uid);

    void LoadAndInstance() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;
    void Update() override;
    bool BDoing() override;
    void UpdatePos() override;
    void SetStateSprte() override;

    Ref<Sprite> mushroomSp;
    int statetime = 0;

private:
    void Instance();
};

class Buyuxianjing : public Crops {
public:
    Buyuxianjing(int id, int uid);

    void LoadAndInstance() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;
    void Update() override;
    bool BDoing() override;
    void UpdatePos() override;
    // The catch: a fish for the fishing level, now and then junk; 0 when the table offers nothing.
    static int DrawCatch();
    // One step of the traps' shared bob: up until past its top, then down until below 0.
    static void UpdateModel();

    Ref<Node> LootTrans;
    Ref<Node> modelsp;
    int statetime = 0;
    static inline float pos = 0;
    static inline int type = 0;

private:
    void Instance();
};

}  // namespace foothill
