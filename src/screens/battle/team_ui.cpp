/*
 * Edits the team in GameData::TeamUIdList, where each slot holds a pet's UID and 0 marks an empty
 * slot. A click in the pet list puts a pet into the first free slot or takes it out again, and
 * dragging a figure onto another slot swaps the two. Changes are written with SetSlot first and
 * followed by SetTeamItem, which reads the list to update the slot's node. Close refuses to leave
 * the team empty.
 */
#include "screens/battle/team_ui.h"

#include <algorithm>
#include <optional>

#include "battle/battle_map_logic.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "data/player/pet_data.h"
#include "engine/base/text.h"
#include "engine/scene/schema.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/grid.h"
#include "widgets/panel.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr char kList[] = "info/b/ScrollView/parent";
constexpr char kTemplate[] = "info/b/item";

std::string SlotPath(int i) {
    return "info/Grid/" + std::to_string(i);
}

std::optional<int> NumberOf(const Ref<Node>& node) {
    if (!node) return std::nullopt;
    return TryParseInt(node->Name());
}

}  // namespace

void TeamUI::Open() {
    PanelManager::Instance().CreatePanelBound(kPanelName, *this);
}

// An index outside the stored list reads as 0, just like an empty slot, so a list shorter than
// kSlots needs no special handling.
int TeamUI::Slot(int i) {
    const List<int>& team = GameData::Instance().TeamUIdList;
    return i >= 0 && i < static_cast<int>(team.size()) ? team[i] : 0;
}

// Pads a short list with zeros up to kSlots before writing, so writing slot 2 of an empty list
// leaves slots 0 and 1 empty. The caller must pass a slot from 0 to kSlots - 1.
void TeamUI::SetSlot(int i, int uid) {
    List<int>& team = GameData::Instance().TeamUIdList;
    while (static_cast<int>(team.size()) < kSlots) team.push_back(0);
    team[i] = uid;
}

void TeamUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("bg", &TeamUI::Close);
    ctime = 0;
    // Sorted before InitPetList, which adds the pets in the order of PetList.
    GameData::Instance().SortPetList();
    for (int i = 0; i < kSlots; ++i) {
        OnClick(SlotPath(i), &TeamUI::TeamClick);
        OnClick(SlotPath(i) + "/h", &TeamUI::TeamHeroClick);
        SetTeamItem(i);
    }
    petNum = 0;
    InitPetList();
    mono->UpdateAction = [] {};
    // SetTeamItem raises this flag while the slots are set up above, so it is cleared last and
    // then stands for changes made since opening.
    bchange = false;
}

// A filled slot's figure is drawn by nothing in this edition.
void TeamUI::SetTeamItem(int i) {
    bchange = true;
    if (Slot(i) > 0) return;
    SetShown(SlotPath(i) + "/h", false);
    teampetData[i] = nullptr;
    teampetSprite[i] = nullptr;
}

void TeamUI::InitPetList() {
    Node& item = Child(kTemplate);
    item.Show();
    const GameData& data = GameData::Instance();
    Node& list = Child(kList);
    // Pets in the team come first, in slot order; the second loop leaves them out so they are not
    // listed twice. A UID with no matching pet is passed over.
    for (int i = 0; i < kSlots; ++i) {
        if (Slot(i) <= 0) continue;
        if (const std::shared_ptr<PetData> pet = data.GetPetData(Slot(i))) initPetItem(list, item, *pet);
    }
    for (const std::shared_ptr<PetData>& pet : data.PetList) {
        if (!bInTeam(pet->UID)) initPetItem(list, item, *pet);
    }
    if (const Ref<Grid> grid = list.TryGet<Grid>()) grid->Reposition();
    item.Hide();
}

void TeamUI::TeamClick(Node& clicked) {
    const std::optional<int> i = TryParseInt(clicked.Name());
    if (!i || Slot(*i) <= 0) return;
    if (openPetInfo) openPetInfo(Slot(*i), kViewFromTeam);
}

void TeamUI::TeamHeroClick(Node& clicked) {
    // The figure lies inside its slot, and it is the slot's name that carries the number.
    if (const Ref<Node> slot = clicked.Parent()) TeamClick(*slot);
}

void TeamUI::ChangeTeam(int i, int j) {
    // Both UIDs are read before either is written. Slots holding 7 and 0 become 0 and 7, so a drop
    // on an empty slot is simply a move.
    const int first = Slot(i);
    const int second = Slot(j);
    SetSlot(i, second);
    SetSlot(j, first);
    SetTeamItem(i);
    SetTeamItem(j);
}

bool TeamUI::bInTeam(int uid) const {
    return FirstSlotOf(uid) >= 0;
}

// Searching for 0 gives the first empty slot, which is how PetItemClick looks for room; -1 means
// no match.
int TeamUI::FirstSlotOf(int uid) const {
    for (int i = 0; i < kSlots; ++i) {
        if (Slot(i) == uid) return i;
    }
    return -1;
}

// The list's items are drawn by nothing in this edition, so an item may lack its mark.
void TeamUI::SetMask(const std::string& item, bool shown) {
    if (!transform) return;
    if (const Ref<Node> mask = transform->Find(std::string(kList) + "/" + item + "/mask")) mask->SetActive(shown);
}

void TeamUI::PetItemClick(Node& clicked) {
    const std::optional<int> uid = TryParseInt(clicked.Name());
    if (!uid) return;
    if (bInTeam(*uid)) {
        const int slot = FirstSlotOf(*uid);
        SetSlot(slot, 0);
        SetTeamItem(slot);
        SetMask(clicked.Name(), false);
        return;
    }
    const int free = FirstSlotOf(0);
    // With a full team the click opens the pet's details and leaves the team as it is.
    if (free < 0) {
        if (openPetInfo) openPetInfo(*uid, kViewFromList);
        return;
    }
    SetSlot(free, *uid);
    SetTeamItem(free);
    SetMask(clicked.Name(), true);
}

// The list's mark is cleared whether or not the pet was in a slot.
void TeamUI::OutTeam(int uid) {
    if (const int slot = FirstSlotOf(uid); slot >= 0) {
        SetSlot(slot, 0);
        SetTeamItem(slot);
    }
    SetMask(std::to_string(uid), false);
}

void TeamUI::Close() {
    // One filled slot is enough; otherwise the message pops up and the panel stays open.
    bool anyone = false;
    for (int i = 0; i < kSlots; ++i) anyone = anyone || Slot(i) > 0;
    if (!anyone) {
        PopWordUI::Instance().Pop(Language::GetLanguage(kEmptyTeamText), colors::kRed, 0);
        return;
    }
    if (GameData::LogicType == EGameLogicType::battlemap) BattleMapLogic::Instance().UpdatePet();
    CloseUI();
}

void HeroDragDropItem::SetDepth(int depth) {
    if (const Ref<Panel> panel = Owner().TryGet<Panel>()) panel->SetDepth(depth);
}

void HeroDragDropItem::OnDragDropStart() {
    SetDepth(kDraggedDepth);
    Owner().SetScale(scalesize);
    // Remembers the slot the drag began in, for the comparison and the swap on release. A parent
    // without a number counts as slot 0.
    sIndex = NumberOf(Owner().Parent()).value_or(0);
}

void HeroDragDropItem::OnDragDropRelease(Node* surface) {
    // Set before the base handler runs; where the figure ends up is decided below, by Back or by
    // the swap.
    restore = false;
    DragDropItem::OnDragDropRelease(surface);
    Ref<Node> slot = surface ? Ref<Node>(*surface) : nullptr;
    // The drop may land on the figure named "h" inside a slot, so the search steps up to the slot
    // itself.
    if (slot && slot->Name() == "h") slot = slot->Parent();
    // A slot is numbered from 0, so -1 stands for none.
    const int target = slot && slot->TryGet<HeroDragContener>() ? NumberOf(slot).value_or(-1) : -1;
    if (target < 0 || target == sIndex) {
        Back();
        return;
    }
    reset();
    // The figure goes back to the origin of its parent, since the swap exchanges UIDs in the list,
    // not nodes.
    Owner().SetPosition(Vec2(0));
    TeamUI::Instance().ChangeTeam(sIndex, target);
}

void HeroDragDropItem::Back() {
    Node& figure = Owner();
    TweenPosition& slide = figure.GetOrAdd<TweenPosition>();
    slide.from = figure.Position();
    slide.to = Vec2(0);
    // Time grows with distance, so a figure dropped twice as far away takes twice as long to slide
    // home.
    slide.duration = glm::length(figure.Position()) * kSecondsPerPixel;
    // The figure may be gone before the slide ends, so the callback tests a Ref instead of relying
    // on this.
    const Ref<HeroDragDropItem> self(*this);
    slide.on_finished = [self] {
        if (self) self->reset();
    };
    slide.ResetToBeginning();
    slide.PlayForward();
}

// Undoes the depth and scale set at the start of the drag: at once after a swap, but only at the
// end of the slide when the figure goes back.
void HeroDragDropItem::reset() {
    SetDepth(kRestingDepth);
    Owner().SetScale(1);
}

void RegisterTeamComponents() {
    RegisterComponent<HeroDragDropItem>("HeroDragDropItem");
    RegisterComponent<HeroDragContener>("HeroDragContener");
}

}  // namespace foothill
