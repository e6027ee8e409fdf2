#include "app/town_wiring.h"

#include "app/town_camera.h"
#include "battle/battle_map_manager.h"
#include "screens/more/npc_talk_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/edit_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "screens/town/town_link.h"
#include "units/game_camera.h"
#include "units/player.h"

namespace foothill {
namespace {

constexpr int kAvatarId = 1;

std::shared_ptr<Player>& Held() {
    static std::shared_ptr<Player> avatar;
    return avatar;
}

}  // namespace

std::shared_ptr<Player> TownWiring::Avatar() {
    return Held();
}

std::optional<Vec3> TownWiring::PlayerPosition() {
    if (!Held()) return std::nullopt;
    return Held()->Position();
}

void TownWiring::SetPlayerPosition(Vec3 pixel) {
    if (Held()) Held()->SetPosition(pixel);
}

void TownWiring::MakePlayer(Vec2 tile) {
    auto avatar = std::make_shared<Player>(kAvatarId);
    avatar->PosTile = tile;
    Held() = avatar;
    avatar->LoadAndInstance([weak = std::weak_ptr<Player>(avatar)] {
        const auto made = weak.lock();
        if (GameCamera* camera = TownCamera(); made && camera) camera->SetTarget(made->RootTrans, true);
    });
}

void TownWiring::PlayerIdle(bool snapToTile) {
    if (!Held()) return;
    Held()->ChangeState(EAIState_idle);
    if (snapToTile) Held()->ReSetPosition();
}

void TownWiring::StepPlayer() {
    if (Held()) Held()->Update();
}

bool TownWiring::PlayerIsIdle() {
    return !Held() || Held()->CurrentState == EAIState_idle;
}

EfaceType TownWiring::PlayerFacing() {
    return Held() ? Held()->faceType : EfaceType_null;
}

void TownWiring::PlayerDoAction(MapItemBase& item) {
    if (Held()) Held()->DoAction(item);
}

int TownWiring::ExplorationMapLook() {
    return BattleMapManager::Instance().MapShowType;
}

void TownWiring::PlayerStartFishing(EfaceType facing) {
    if (!Held()) return;
    Held()->ChangeFace(facing);
    Held()->ChangeState(EAIState_Fishing);
}

void TownWiring::CameraFollow(Node& target, bool jump) {
    if (GameCamera* camera = TownCamera()) camera->SetTarget(target, jump);
}

void TownWiring::SetCameraColor(Color color) {
    if (GameCamera* camera = TownCamera()) camera->SetCameraColor(color);
}

void TownWiring::ResetCameraSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

void TownWiring::SetCameraSize(float size) {
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

float TownWiring::CameraSize() {
    const GameCamera* camera = TownCamera();
    return camera ? camera->size : 1;
}

// Without a camera nothing would ever arrive, so the flight ends at once.
void TownWiring::CameraFlyTo(Node& target, std::function<void()> arrived) {
    GameCamera* camera = TownCamera();
    if (!camera) {
        if (arrived) arrived();
        return;
    }
    camera->SetTarget(target, false);
    camera->MoveEndAction = std::move(arrived);
}

void TownWiring::CameraFollowPlayer() {
    GameCamera* camera = TownCamera();
    if (camera && Held()) camera->SetTarget(Held()->RootTrans, false);
}

void TownWiring::CameraJumpToPlayer() {
    GameCamera* camera = TownCamera();
    if (camera && Held()) camera->SetTarget(Held()->RootTrans, true);
}

void TownWiring::SetCameraOffset(Vec2 offset) {
    if (GameCamera* camera = TownCamera()) {
        camera->OffX = static_cast<int>(offset.x);
        camera->OffY = static_cast<int>(offset.y);
    }
}

void TownWiring::SetHeroNum(int count) {
    TopMenuUI::Instance().SetHeroNum(count);
}

void TownWiring::SetGaoshibanBtn() {
    MainUI::Instance().SetGaoshibanBtn(true);
}

void TownWiring::CloseBuildShop() {
    BuildUI::Instance().CloseUI();
}

void TownWiring::SetBuildShopTab(int tab) {
    BuildUI::Instance().currenttag = tab;
}

void TownWiring::HideHud() {
    MainUI::Instance().Hide();
}

void TownWiring::ShowHud() {
    MainUI::Instance().Show();
}

void TownWiring::GaoshibanClick() {
    MainUI::Instance().GaoshibanClick();
}

void TownWiring::SetHudNormal(bool normal) {
    MainUI::Instance().SetRightBtns(normal);
}

void TownWiring::OpenEditBar(int buildId) {
    EditUI::Open(buildId);
}

void TownWiring::UpdateEditGold() {
    EditUI::Instance().UpdateGold();
}

void TownWiring::CloseEditBar() {
    EditUI::Instance().CloseUI();
}

void TownWiring::CloseFishTank() {
    TownLink::Current().CloseFishTank();
}

void TownWiring::UpdateBianjiTip(int type) {
    MainUI::Instance().UpdateBianjiTip(type);
}

void TownWiring::SetPLBtn(bool shown) {
    MainUI::Instance().SetPLBtn(shown);
}

void TownWiring::SetDelBtn(bool shown) {
    MainUI::Instance().SetDelBtn(shown);
}

void TownWiring::SetChangeBtn(bool shown) {
    MainUI::Instance().SetChangeBtn(shown);
}

void TownWiring::SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at) {
    MainUI::Instance().SetDelSprite(sprite, size, at);
}

void TownWiring::SetDelSprite2(bool shown, const std::string& sprite, Vec2 size) {
    MainUI::Instance().SetDelSprite2(shown, sprite, size);
}

void TownWiring::ShowAddGoldEff(int coins) {
    TopMenuUI::Instance().ShowAddGoldEff(coins);
}

void TownWiring::ShowHudButton(const std::string& path, bool shown) {
    MainUI::Instance().ShowHudButton(path, shown);
}

void TownWiring::RestoreTownView() {
    if (const auto hud = MainUI::Instance().gameObject) hud->Show();
    if (const auto top = TopMenuUI::Instance().gameObject) top->Show();
    if (GameCamera* camera = TownCamera()) camera->SetEnabled(true);
}

void TownWiring::OpenNpcTalk(int npcId) {
    NpcTalkUI::Instance().Open(npcId);
}

}  // namespace foothill
