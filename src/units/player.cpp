/*
 * Loads the avatar's model and builds it as a "player" root node with the model as its child. The
 * load callback builds first and calls the caller back second, so that caller finds the nodes in
 * place. The avatar has to be owned by a shared_ptr, or the weak reference is empty and the
 * callback does nothing.
 */
#include "units/player.h"

#include "core/audio_tools.h"
#include "core/resource_manager.h"
#include "engine/scene/node_template.h"
#include "units/units_map.h"

namespace foothill {

Player::Player(int /*id*/) {}

// The avatar may be released before its model arrives, so the callback holds it weakly.
void Player::LoadAndInstance(const std::function<void()>& loadback) {
    const std::weak_ptr<Player> weak = weak_from_this();
    ResourceManager::Instance().CreateResource(modelstr, AssetLoadFinish::Fresh([weak, loadback](int, const std::any&) {
                                                   const auto self = weak.lock();
                                                   if (!self) return;
                                                   self->Instance();
                                                   if (loadback) loadback();
                                               }));
}

void Player::Instance() {
    const auto model = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    Node& root = Node::Create("player", UnitsMap::Current().GetUnitParent());
    // The root starts on PosTile, so the tile has to be set before the model arrives.
    root.SetPosition(Vec2(TileCentre(PosTile)));
    root.SetScale(1);
    Node& copy = Require(model, "avatar model").Instantiate(root);
    copy.SetName("model");
    copy.SetPosition(Vec2(0));
    copy.SetScale(1);
    RootTrans = root;
    modelTrans = copy;
    MovieSpeed = 0;
}

void Player::ReSetPosition() {
    // Snaps the avatar to the centre of the tile it is on.
    SetPosition(TileCentre(GetTile()));
}

void Player::PlantSeed(int id, int x, int y) {
    plantid = id;
    plantx = x;
    planty = y;
    // This class leaves ChangeState and ChangeFace empty, so here a planting comes down to the
    // three stored fields and the sound.
    ChangeState(EAIState_plantseed);
    const int column = static_cast<int>(GetTile().x);
    if (column < x) ChangeFace(EfaceType_right);
    if (column > x) ChangeFace(EfaceType_left);
    AudioTools::PlaySound(kPlantSeedSound, 0.8F, 1, false);
}

}  // namespace foothill
