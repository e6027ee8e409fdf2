// The shared random draws, the pool of timed effects and the geometric tests of the game.
#pragma once

#include <string>
#include <vector>

#include "core/mersenne_twister.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class BattleFuncion {
public:
    // The one generator of the game, seeded by the platform.
    static MersenneTwister& seedRandom();
    static void SetRandomSeed(int Seed);
    // Both ends included, in either order. A negative upper bound above a lower one is an error, taken as 0.
    static int GetRandom(int min, int max);
    // 1 to 100.
    static int GetRandomPCT();

    // Effects are pooled by name: a hidden one is shown again before another is made.
    static inline std::vector<Ref<Node>> EffectObjList;
    static inline Ref<Node> EffectParent;

    // Hidden again after `time` seconds when that is above 0.
    static void ShowEffect(const std::string& effectname, const Ref<Node>& parent, Vec2 position, float time);
    static void ShowEffect(const std::string& effectname, Vec2 pos, bool isSpecial, float time);
    static void HideObj(const Ref<Node>& obj);
    static Ref<Node> GetEffectObj(const std::string& key);
    static void InitializeTransform(Node& trans);
    static void CreateEffectObj(const std::string& effectRes, Vec2 pos, float rotation, const std::string& key,
                                bool active);
    static void DestroyEffect(const std::string& key);
    static void RemoveAllEffect();

    // Distances and tests in the ground plane, x and z.
    static bool CheckInRange(Vec3 vSrcPos, Vec3 vTargetPos, float fRange);
    static bool chenkInSector(Vec3 startPos, Vec3 dirPos, float angel, float r, Vec3 checkpos);
    static bool checkPointInRect(const std::vector<Vec3>& points, Vec3 Checkpoint);
    static bool checkInRectange(Vec3 check, Vec3 rcStartPos, Vec3 dir, float rcLength, float width);
    static bool checkInRectange_Center(Vec3 check, Vec3 rcStartPos, Vec3 dir, float rcLength, float width);

    template <class T>
    static bool ChildsIsHaveComponent(const Ref<Node>& tans) {
        return tans && !tans->GetAllBelow<T>().empty();
    }
    // The node itself, or the first child whose subtree has one.
    template <class T>
    static Ref<Node> GetTransChildsIsHaveComponent(const Ref<Node>& tans) {
        if (!tans) return nullptr;
        if (tans->TryGet<T>()) return tans;
        for (const Ref<Node>& child : tans->Children()) {
            if (ChildsIsHaveComponent<T>(child)) return child;
        }
        return nullptr;
    }

private:
    static void ShowAt(const Ref<Node>& parent, const std::string& effectname, Vec2 position, float time);
    static void HideLater(const Ref<Node>& obj, float time);
};

}  // namespace foothill
