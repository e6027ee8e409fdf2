// The battle team: six slots filled from the player's pets by a tap, swapped by dragging one slot's figure onto
// another, and a filled slot's tap for the pet's details.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/base/ref.h"
#include "ui/framework/ui_logic_base.h"
#include "widgets/drag_drop.h"

namespace foothill {

class PetData;
class Sprite;

class TeamUI final : public UILogic<TeamUI> {
public:
    static constexpr char kPanelName[] = "TeamUI";
    static constexpr int kSlots = 6;
    static constexpr int kEmptyTeamText = 1160;

    void Open();
    void Awake(UIBindingBase& uibase) override;

    void SetTeamItem(int i);
    void InitPetList();
    void TeamClick(Node& clicked);
    void TeamHeroClick(Node& clicked);
    void ChangeTeam(int i, int j);
    bool bInTeam(int uid) const;
    void OutTeam(int uid);
    void PetItemClick(Node& clicked);
    void Close();
    void initPetItem(Node& /*parent*/, Node& /*item*/, const PetData& /*pd*/) {}

    // The team list may be shorter than six: a missing slot reads as empty, and a write first pads the list.
    static int Slot(int i);
    static void SetSlot(int i, int uid);

    static constexpr int kViewFromList = 0;
    static constexpr int kViewFromTeam = 1;
    // Opens a pet's detail with a view type; the pet screens set it.
    static inline std::function<void(int uid, int viewType)> openPetInfo;

    bool bchange = false;
    std::array<std::shared_ptr<PetData>, kSlots> teampetData{};
    std::array<Ref<Sprite>, kSlots> teampetSprite{};
    std::array<int, kSlots> teampetIndex{};
    std::array<int, kSlots> cindex{};
    float ctime = 0;
    int petNum = 0;

private:
    int FirstSlotOf(int uid) const;
    void SetMask(const std::string& item, bool shown);
};

// A slot's figure that the finger can carry onto another slot; let go elsewhere, it slides back.
class HeroDragDropItem : public DragDropItem {
public:
    static constexpr int kDraggedDepth = 1380;
    static constexpr int kRestingDepth = 1250;
    static constexpr float kSecondsPerPixel = 0.0002f;

    float scalesize = 1.06f;
    int sIndex = 0;

    void Back();

protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(Node* surface) override;

private:
    void reset();
    void SetDepth(int depth);
};

// Marks a team slot as a place where a figure may be dropped.
class HeroDragContener : public Component {};

void RegisterTeamComponents();

}  // namespace foothill
