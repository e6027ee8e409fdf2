// A helping elf in the mine: it digs the rock nearest to it, fetches loot, carries it to the player and otherwise
// wanders.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/unit_enums.h"
#include "units/jingling.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"

namespace foothill {

// A forward declaration is enough because the header holds loot only through a shared_ptr; code
// that looks inside DoingLootItem must include the loot header itself.
class LootItem;

// MineLogic shares ownership of each elf through jinglingList, steps it once a frame while a layer
// runs and calls ReleaseResource when the layer is cleared.
class JinglingMine : public Jingling {
public:
    static constexpr float kFrameSeconds = 0.11F;
    static constexpr int kMostCarried = 5;

    JinglingMine(int id, int uid);

    void LoadAndInstance() override;
    void Update() override;
    void ReleaseResource() override;
    void Instance() override;
    void ChangeState(EAIState state) override;
    void Think();
    bool BAndMoveToDigpos(int column, int row, bool findPath);
    // Unpacks a cell stored as column * 100 + row, so 1207 means column 12, row 7. Rows must stay
    // below 100, or they would spill into the column.
    bool BAndMoveToDigpos(int code) { return BAndMoveToDigpos(code / 100, code % 100, true); }
    bool BDigRound(int distance, int offset);
    bool ThinkLoot(int range);
    void RandomRun1();
    void NextMove();
    void ActionEndBack();
    bool BCouldReach(int column, int row) const;
    void MoveTo(int column, int row);

    float moveSpeed = 200;
    int DigPos = 0;
    // Shared ownership keeps the loot object alive after MineLogic has taken it off its own list.
    std::shared_ptr<LootItem> DoingLootItem;
    int lastdes = 0;

    EAIState currentState = EAIState_idle;
    float idletime = 0;
    std::vector<Vec2> MoveList;
    Vec3 aimPos{0};
    float frameTime = 0;
    int frameIndex = 0;
    // Matches the 9 in stripName; ShowStrip takes the two together, so change them as a pair.
    int frameCount = 9;
    std::string stripName = "spr_idle_strip9_";
    Ref<Sprite> modelSprite;
    Ref<Panel> modelPanel;

private:
    Vec2 Cell() const;
    void Animate(float seconds);
    bool MoveTowardsAim(float seconds);
    void EndWalk();
    void EndWalkToPlayer();
    void PutDownAll();
    void ShowStrip(const char* strip, int frames);
    void StackIcon(int itemId);
    void ClearIcons();
    void UnlinkLoot();
    bool WalkToPlayer(bool dropLast);
};

}  // namespace foothill
