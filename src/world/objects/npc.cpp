/*
 * Gives the figures and action spots their models, names and ways of leaving the map. Both kinds
 * choose a model name in the constructor, request it in `LoadAndInstance` and finish their setup
 * in `Instance` once it has arrived.
 */
#include "world/objects/npc.h"

#include "data/data_manager.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {

namespace {

constexpr int kExplorationArrow = 230;
constexpr int kMineExit = 202;

}  // namespace

Npc::Npc(int id, int uid) : MapItemBase(id, uid, EMapItem_Npc), npcConfig(DataManager::Instance().GetNpcConfig(id)) {
    if (npcConfig) modelstr = npcConfig->model;
}

void Npc::LoadAndInstance() {
    // The cast to a base member pointer is valid because the call is made on this same object,
    // which really is an `Npc`.
    RequestModel(static_cast<void (MapItemBase::*)()>(&Npc::Instance));
}

void Npc::Instance() {
    BaseInstance();
    RootTrans->SetName("npc_" + std::to_string(ID));
    if (const auto effect = RootTrans->Find("talkeffect")) effect->Hide();
}

void Npc::ReInitPos(Vec2 tile) {
    PosTile = tile;
    const Vec3 centre = TileCentre(tile);
    // Repeats the drop that `BaseInstance` applies, so a moved figure keeps its height: a tile
    // centre at y 100 gives 76. Without a model the start position is still recorded.
    startPosition = {centre.x, centre.y - kNpcDrop, 0.0F};
    SetPosition(startPosition);
    SetZ();
}

void Npc::SetZ() {
    if (!modelTrans) return;
    if (const auto panel = modelTrans->TryGet<Panel>()) panel->SetDepth(MapDepth(Position().y));
}

void Npc::OnDie() {
    FarmLogic::Instance().RemoveOther(*this);
    ReleaseResource();
}

void Npc::ShowDoingEffect() {
    if (!RootTrans) return;
    if (const auto effect = RootTrans->Find("talkeffect")) effect->Show();
}

void Npc::DoingEnd() {
    if (!RootTrans) return;
    if (const auto effect = RootTrans->Find("talkeffect")) effect->Hide();
}

NpcEx::NpcEx(int id, int uid) : MapItemBase(id, uid, EMapItem_NpcEx) {
    // Makes the inherited `SetZ` return at once, so the model keeps the depth it came with.
    BSetZ = false;
    if (id == kExplorationArrow) {
        modelstr = "next_modelpkg";
    } else if (id == kMineExit) {
        modelstr = "mine_chukou_modelpkg";
    } else {
        modelstr = "fishing_modelpkg";
    }
}

void NpcEx::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&NpcEx::Instance));
}

void NpcEx::Instance() {
    BaseInstance();
    // `BaseInstance` has put the model below the default unit parent, so it can be moved to this
    // one only afterwards.
    RootTrans->SetParent(FarmLogic::Instance().GetUnitParent(1));
    RootTrans->SetName("npcex_" + std::to_string(ID));
    if (ID != kExplorationArrow) return;
    if (const auto arrow = RootTrans->Find("model")) {
        if (const auto sprite = arrow->TryGet<Sprite>()) {
            // The look number is part of the sprite name: look 3 gives `aa3_next`.
            sprite->SetSprite("aa" + std::to_string(GetTownPort().ExplorationMapLook()) + "_next");
        }
    }
}

void NpcEx::UpdatePos() {
    startPosition = TileCentre(PosTile);
    SetPosition(startPosition);
}

void NpcEx::OnDie() {
    FarmLogic::Instance().RemoveMapItem(*this);
    ReleaseResource();
}

}  // namespace foothill
