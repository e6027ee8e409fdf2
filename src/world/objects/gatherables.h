// The wild map's trees, stumps, rocks, berry bushes and gravestones, the table decorations, grass tufts, and the
// component that makes water edges shimmer.
#pragma once

#include <string>

#include "data/tables/place_records.h"
#include "data/tables/row.h"
#include "engine/scene/component.h"
#include "engine/scene/schema.h"
#include "world/objects/map_item_base.h"

namespace foothill {

// A forward declaration is enough, as the header only names the type inside a Ref.
class Sprite;

class Tree : public MapItemBase {
public:
    Tree(int id, int uid) : MapItemBase(id, uid, EMapItem_tree) { modelstr = "tree1_modelpkg"; }

    void LoadAndInstance() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;

private:
    void Instance();
};

// The stump has no OnDie of its own: its pending load keeps it alive first, then a timer that ends
// in its release.
class Wooden : public MapItemBase {
public:
    Wooden(int id, int uid) : MapItemBase(id, uid, EMapItem_wooden) { modelstr = "wooden1_modelpkg"; }

    void LoadAndInstance() override;

private:
    void Instance();
};

// ID selects both the model and the loot, and the constructor keeps it within 1 to 3.
class Stone : public MapItemBase {
public:
    Stone(int id, int uid);

    void LoadAndInstance() override;
    void Attacked(Vec3 attacker) override;
    void OnDie() override;

private:
    void Instance();
};

class Jiangguo : public MapItemBase {
public:
    static constexpr int kRipeSeconds = 12;

    Jiangguo(int id, int uid) : MapItemBase(id, uid, EMapItem_jiangguo) { modelstr = "jiangguo_modelpkg"; }

    void LoadAndInstance() override;
    void OnDie() override;
    void Update() override;
    // An unripe bush reports false, as does one whose HP is used up.
    bool BDoing() override { return State != 0 && HP > 0; }

    // Seconds until ripe, held per bush so that one can differ from the default.
    int statetime = kRipeSeconds;
    float currentTime = 0;

private:
    void Instance();
    void ShowState() const;
};

class Mubei : public MapItemBase {
public:
    Mubei(int id, int uid) : MapItemBase(id, uid, EMapItem_Mubei) { modelstr = "mubei_modelpkg"; }

    void LoadAndInstance() override;
    void OnDie() override;

private:
    void Instance();
};

class Zhuangshi : public MapItemBase {
public:
    Zhuangshi(int id, int uid);

    void LoadAndInstance() override;
    void SetZ() override;
    void OnDie() override;

    // Empty when the table has no row for the id; the model name is then not set from it, and SetZ
    // works with type 0.
    Row<NpcConfig> npcConfig;

private:
    void Instance();
};

class Grass : public MapItemBase {
public:
    Grass(int id, int uid) : MapItemBase(id, uid, EMapItem_wooden) { modelstr = "grass_modelpkg"; }

    void LoadAndInstance() override;
    // Sways while something stands within 30 px, and stops once it is 45 px away.
    void EffectCheck(Vec3 position);

    // 0 while still, 1 while swaying. It changes even when the model has no frame animation.
    int m_state = 0;

private:
    void Instance();
};

// Swaps its sprite between two pictures every `ct` seconds.
class WaterEdgeMono : public Component {
public:
    static void Describe(Schema& schema);

    std::string s1;
    std::string s2;
    // Expected to be above 0, since at 0 the picture would change on every frame.
    float ct = 0.5F;
    // Seconds left until the next swap.
    float ctime = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;

    // Stays empty if the owner has no sprite; the timer then runs without effect.
    Ref<Sprite> sp;
};

}  // namespace foothill
