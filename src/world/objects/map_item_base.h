// The base of every object that stands on a map: identity, tile, footprint, hit points and its model once made.
#pragma once

#include <memory>
#include <string>

#include "data/unit_enums.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class Jingling;

enum class EMapItem {
    EMapItem_tree = 1,
    EMapItem_wooden = 2,
    EMapItem_crops = 3,
    EMapItem_stone = 4,
    EMapItem_jiangguo = 5,
    EMapItem_fishing = 6,
    EMapItem_Npc = 7,
    EMapItem_NpcEx = 8,
    EMapItem_Animals = 9,
    EMapItem_Mubei = 10,
    EMapItem_monster = 11,
    EMapItem_zhuangshi = 12,
    EMapItem_fish = 13,
    EMapItem_Build = 14,
    EMapItem_beebox = 15,
    EMapItem_show = 16,
    EMapItem_jingling = 17,
    EMapItem_bomb = 18,
    EMapItem_pet = 19,
    EMapItem_buyuxianjing = 20,
    EMapItem_battlebox = 21,
    EMapItem_mushroom = 22,
    EMapItem_mapmine = 23,
    EMapItem_piaoliuping = 24,
};
using enum EMapItem;

// NPC figures stand this much lower than other objects on their tile.
inline constexpr float kNpcDrop = 24;

// Objects are shared: units and screens keep using one after it has left its list, and test `BRemove`.
class MapItemBase : public std::enable_shared_from_this<MapItemBase> {
public:
    MapItemBase(int id, int uid, EMapItem kind);
    virtual ~MapItemBase() = default;
    MapItemBase(const MapItemBase&) = delete;
    MapItemBase& operator=(const MapItemBase&) = delete;

    virtual void LoadAndInstance() {}
    virtual void UpdatePos() {}
    virtual void ReInitPos(Vec2 tile);
    virtual void SetZ();
    virtual void Attacked(Vec3 attacker);
    virtual void OnDie();
    virtual void ReleaseResource();
    virtual void SetDepth(int /*depth*/) {}
    virtual void SetFace(EfaceType /*face*/) {}
    virtual void Update() {}
    virtual void SetZhuaqiSp() {}
    virtual bool BDoing() { return HP > 0; }
    virtual void Fangxia() {}
    virtual void ShowDoingEffect() {}
    virtual void ChangeZhuaqi() {}
    virtual void DoingEnd() {}
    virtual void ChangePosReset() {}

    // Makes the model from its asset, which must have arrived.
    void BaseInstance();
    // Asks for `modelstr`; `arrived` runs when it is there, unless this object has gone by then.
    void RequestModel(void (MapItemBase::*arrived)());
    void BoneEffect();
    void DecHp(int amount);
    void ReSetTile();
    Vec2 GetTile() const;

    // The model's local position, or `startPosition` while there is none; moves are ignored until then.
    Vec3 Position() const;
    void SetPosition(Vec3 position);

    Vec3 startPosition{0};
    int ID = 0;
    int UID = 0;
    std::weak_ptr<foothill::Jingling> Jingling;
    Ref<Node> RootTrans;
    bool BRemove = false;
    std::string Resfix;
    float TempTime = 0;
    Ref<Node> modelTrans;
    EMapItem eMapItem;
    int Hight = 0;
    int W = 0;
    int H = 0;
    int OffX = 0;
    int OffY = 0;
    Vec3 AttackPos{0};
    int State = 0;
    int HP = 3;
    int MaxHP = 0;
    std::string modelstr = "tree1_modelpkg";
    Vec2 PosTile{0};
    std::string anispnamestr = "shilaimu1_";
    float spTime = 0.25F;
    int currnetSpIndex = 0;
    int spMaxIndex = 4;
    bool bSetBuildData = false;
    bool BSetZ = true;
    EfaceType facetype = EfaceType_null;
};

// The draw depth of a map pixel height: objects further down draw in front.
int MapDepth(float y);

}  // namespace foothill
