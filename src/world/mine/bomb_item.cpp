/*
 * Takes a bomb from its countdown to its removal from the mine. Instance builds the node once the
 * model is there, and until then Update returns at once, so the countdown does not run. Update
 * moves State forward phase by phase on a single timer, currentTime, which is reloaded at each
 * change. Blast does the damage on leaving the second flash phase, and MineLogic removes the bomb
 * after the aftermath.
 */
#include "world/mine/bomb_item.h"

#include <cmath>
#include <cstdlib>

#include "core/audio_tools.h"
#include "core/resource_manager.h"
#include "data/player/game_data.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "units/player.h"
#include "widgets/panel.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"

namespace foothill {

namespace {

// This length is used for two phases in turn, so the blast comes about 0.4 s after the countdown
// ends.
constexpr float kFlashSeconds = 0.2F;
constexpr float kAftermathSeconds = 1.0F;
constexpr int kBlastDamage = 2;
constexpr const char* kBlastSound = "5_zhadan_soundpkg";

}  // namespace

BombItem::BombItem(int id, int uid) : MapItemBase(id, uid, EMapItem_bomb) {
    modelstr = "Bomb_modelpkg";
}

void BombItem::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&BombItem::Instance));
}

void BombItem::Instance() {
    const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& made = Require(model, "model " + modelstr).Instantiate(MineLogic::Instance().GetUnitParent());
    made.Show();
    // CellCentre takes the row first, while PosTile keeps the column in x.
    startPosition = MineMapManager::CellCentre(static_cast<int>(PosTile.y), static_cast<int>(PosTile.x));
    made.SetPosition(Vec2(startPosition));
    made.SetScale(1.0F);
    made.SetName("bomb_" + std::to_string(ID));
    RootTrans = made;
    modelTrans = made;
    SetZ();
    timelabel = made.TryGet<LabelWidget>("Label");
    if (timelabel) timelabel->SetText(CountdownText(currentTime));
    HideChild("eff");
}

void BombItem::SetZ() {
    if (const auto panel = modelTrans ? modelTrans->TryGet<Panel>() : Ref<Panel>()) {
        panel->SetDepth(static_cast<int>(std::abs(Position().y * 0.25F)));
    }
}

std::string BombItem::CountdownText(float seconds) {
    // Working in whole tenths gives 2.34 as "2.3" and 2.96 as "3". For -0.1 the whole part is 0
    // and has lost the sign, which is why it is added by hand.
    const auto tenths = static_cast<long>(std::nearbyint(seconds * 10.0F));
    const long whole = tenths / 10;
    const long part = std::labs(tenths % 10);
    if (part == 0) return std::to_string(whole);
    const std::string sign = tenths < 0 && whole == 0 ? "-" : "";
    return sign + std::to_string(whole) + "." + std::to_string(part);
}

void BombItem::HideChild(const char* name) {
    if (!modelTrans) return;
    if (const auto child = modelTrans->Find(name)) child->Hide();
}

void BombItem::Update() {
    if (!modelTrans) return;
    const float seconds = Clock::Delta();
    switch (State) {
        case kFuse:
            currentTime -= seconds;
            if (currentTime <= 0) {
                State = kFlash;
                if (timelabel) timelabel->Owner().Hide();
                if (const auto effect = modelTrans->Find("eff")) effect->Show();
                currentTime = kFlashSeconds;
                AudioTools::PlaySound(kBlastSound, 0.5F, 1, false);
            }
            if (timelabel) timelabel->SetText(CountdownText(currentTime));
            break;
        case kFlash:
            currentTime -= seconds;
            if (currentTime > 0) break;
            State = kAfterFlash;
            currentTime = kFlashSeconds;
            HideChild("sp");
            HideChild("Label");
            break;
        case kAfterFlash:
            currentTime -= seconds;
            if (currentTime > 0) break;
            State = kAftermath;
            currentTime = kAftermathSeconds;
            Blast();
            break;
        case kAftermath:
            currentTime -= seconds;
            if (currentTime > 0) break;
            // The state changes before the removal is asked for, so a further Update falls through
            // to the default branch and does not ask twice.
            State = kDone;
            MineLogic::Instance().RemoveBomb(*this);
            break;
        default:
            break;
    }
}

void BombItem::Blast() {
    const auto column = static_cast<int>(PosTile.x);
    const auto row = static_cast<int>(PosTile.y);
    // The rock is cleared even when there is no player to hurt.
    MineMapManager::Instance().BombMapPos(row, column);
    const auto& player = MineLogic::Instance().myPlayer;
    if (!player) return;
    const Vec2 tile = player->GetTile();
    // Diagonal cells count too: a bomb at column 5, row 7 hurts a player on columns 4 to 6 and
    // rows 6 to 8.
    if (std::abs(static_cast<int>(tile.x) - column) <= 1 && std::abs(static_cast<int>(tile.y) - row) <= 1)
        GameData::Instance().HPDec(kBlastDamage);
}

}  // namespace foothill
