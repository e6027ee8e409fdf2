// The drone: it flies straight to ready fish traps, animals with produce and loot, and carries loot to a chest.
#pragma once

#include <memory>
#include <optional>

#include "units/jingling.h"

namespace foothill {

class Animals;
class Crops;

class Wurenji : public Jingling {
public:
    Wurenji(int id, int uid);

    void Instance() override;
    void ChangeState(EAIState state) override;
    void Update() override;

    // The drone carries one item at a time, shown as a single icon.
    void AddLootItem(int id);
    void Think();
    // The shared pulse of every drone's sprite, advanced once a frame by the town.
    static void UpdateSpScale();

    Ref<Node> SpTrans;
    std::shared_ptr<Crops> DoingBuyu;
    std::shared_ptr<Animals> DoingAni;
    std::shared_ptr<LootItem> DoingLootItem;
    static inline Vec3 ScaleValuePos3{1};
    static inline float scalesValue = 1;
    static inline float scalesType = 1;
    // The drone always flies at this speed; hurrying after a tap does not apply to it.
    int moveSpeed = 200;

private:
    void ReleaseTargets();
    bool ChooseTrap();
    bool ChooseAnimal();
    bool ChooseLoot();
    void ChooseChest();
    // Where the drone is bound; none when its target is gone, and then it has turned idle.
    std::optional<Vec3> Target();
    void Fly();
    bool TargetNeedsIt() const;
    void Collect();
    void Unload();
};

}  // namespace foothill
