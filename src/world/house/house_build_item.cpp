/*
 * Carries a piece of furniture from model request to removal. Instance builds the model, books the
 * footprint in the house's grids and then starts what the type needs: the clock's hands, the
 * tank's contents, or the extra item in front of a storage box. Update afterwards steps clocks and
 * tanks alone. PosTile may hold its row with either sign, so the magnitude is taken wherever a row
 * is needed. The methods that fill or animate the model give up quietly while modelTrans is empty.
 */
#include "world/house/house_build_item.h"

#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

#include "core/resource_manager.h"
#include "data/data_manager.h"
#include "data/player/fish_tank_data.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_template.h"
#include "widgets/sprite.h"
#include "world/house/fish_in_tank.h"
#include "world/house/house_logic.h"
#include "world/house/house_map_manager.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

constexpr float kBlinkSeconds = 1;
constexpr int kBlinksPerSetting = 14;
constexpr int kDecorationDepth = 500;
constexpr int kTankColours = 10;

void SetSpriteOf(const Ref<Node>& node, const std::string& name) {
    if (!node) return;
    if (const auto sprite = node->TryGet<Sprite>()) sprite->SetSprite(name);
}

}  // namespace

HouseBuildItem::HouseBuildItem(int id, int uid) : MapItemBase(id, uid, EMapItem_Build) {
    BSetZ = false;
    buildConfig = DataManager::Instance().GetBuildConfig(id);
    // The type, footprint and offsets all come from this row, so a piece cannot be set up without
    // one.
    const BuildConfig& row = Require(buildConfig, "building row");
    modelstr = row.model;
    buildType = row.type;
    W = row.w;
    H = row.h;
    OffX = row.offx;
    OffY = row.offy;
}

HouseBuildItem::~HouseBuildItem() = default;

void HouseBuildItem::LoadAndInstance() {
    RequestModel(static_cast<void (MapItemBase::*)()>(&HouseBuildItem::Instance));
}

Vec2 HouseBuildItem::PixelOf(Vec2 tile) const {
    // Tiles (3, 2) and (3, -2) both give (192, -128) before the offsets are added, since the row's
    // sign is dropped and y grows upward.
    const float column = std::trunc(tile.x);
    const float row = std::abs(std::trunc(tile.y));
    return {column * kTile + static_cast<float>(OffX), static_cast<float>(OffY) - row * kTile};
}

void HouseBuildItem::Instance() {
    const auto asset = ResourceManager::Instance().GetResource<NodeTemplate>(modelstr);
    if (!asset) {
        Log::Error("house piece model missing " + modelstr);
        return;
    }
    Node& made = asset->Instantiate(HouseLogic::Instance().GetUnitParent());
    made.Show();
    made.SetPosition(PixelOf(PosTile));
    made.SetScale(1.0F);
    made.SetName("build_" + std::to_string(ID));
    // Root and model are one and the same node here, so moving RootTrans moves the picture too.
    RootTrans = made;
    modelTrans = made;
    modelPanel = made.TryGet<Panel>();
    // The tiles are taken once the model stands; a piece whose model is missing has returned above
    // and books nothing. SetZ follows the panel lookup because it chooses its method by
    // modelPanel.
    UpdateTileState(1);
    SetZ();
    if (buildType == EBuildType_shizhong) {
        statetime = kBlinkSeconds;
        ShiZhongTemp = made.Find("dd");
        InitShizhong();
    } else if (buildType == EBuildType_yugang) {
        // TankData has to be assigned before the model arrives, or the tank stays undressed until
        // InitTankItem is called again.
        if (TankData) {
            InitTankItem();
        } else {
            Log::Error("fishTankdata==null");
        }
    } else if (buildType == EBuildType_cunchuxiang) {
        // The extra item gets the box's own UID, by which ReInitPos finds it again, and stands one
        // row below: a box on row 5 puts it on row 6.
        HouseLogic::Instance().AddExItem(ID, UID, {PosTile.x, std::abs(PosTile.y) + 1});
    }
}

void HouseBuildItem::UpdateTileState(int state) {
    const int column = static_cast<int>(PosTile.x);
    const int row = std::abs(static_cast<int>(PosTile.y));
    HouseMapManager& map = HouseMapManager::Instance();
    if (buildType == EBuildType_ditan) {
        map.UpdateBuildData_ditan(column, row, state, W, H);
    } else {
        map.UpdateBuildData(column, row, state, W, H);
    }
    // Pieces whose brun is 1 also write the tile states, with the value turned round: taking
    // writes 0 and freeing writes 1. At column 3, row 5 with W 2 and H 1 this touches (3, 5) and
    // (4, 5).
    if (buildConfig->brun != 1) return;
    for (int i = 0; i < H; ++i) {
        for (int j = 0; j < W; ++j) map.UpdateTileState(column + j, row + i, state == 1 ? 0 : 1);
    }
}

void HouseBuildItem::ReInitPos() {
    // Moves the picture and leaves the grids alone. UpdateTileState works from PosTile, so a move
    // has to free the old tiles before PosTile changes and take the new ones after.
    if (RootTrans) RootTrans->SetPosition(PixelOf(PosTile));
    SetZ();
    if (buildType != EBuildType_cunchuxiang) return;
    const Vec2 front{PosTile.x, std::abs(PosTile.y) + 1};
    // A spot whose model has not arrived yet only takes the tile, and is built there.
    if (const auto spot = HouseLogic::Instance().GetExItemUID(UID)) {
        if (spot->RootTrans) {
            spot->ReInitPos(front);
        } else {
            spot->PosTile = front;
        }
    }
}

void HouseBuildItem::SetZ() {
    if (buildType == EBuildType_ditan || !modelTrans) return;
    const Vec3 at = Position();
    if (modelPanel) {
        // Pieces farther down get a greater depth: y -320 gives 80. Pieces fewer than 4 units
        // apart may share one.
        modelPanel->SetDepth(std::abs(static_cast<int>(at.y)) / 4);
        return;
    }
    modelTrans->SetParent(FarmLogic::Instance().GetUnitParent(at));
    modelTrans->SetActive(false);
    modelTrans->SetActive(true);
}

void HouseBuildItem::ForceSetZ(int z) {
    if (modelPanel) modelPanel->SetDepth(z);
}

void HouseBuildItem::OnDie() {
    HouseLogic::Instance().RemoveBuild(*this);
    ReleaseResource();
}

void HouseBuildItem::ReleaseResource() {
    MapItemBase::ReleaseResource();
}

Ref<Node> HouseBuildItem::Mpos() const {
    return modelTrans ? modelTrans->Find("mpos") : nullptr;
}

void HouseBuildItem::AddFishFood(int x, int y) {
    const auto mpos = Mpos();
    const Ref<Node> item = modelTrans ? modelTrans->Find("item") : nullptr;
    // A pellet dropped before the model is there is ignored. "item" is the template node from
    // which pellets, fish and decorations are all cloned.
    if (!mpos || !item) return;
    fuid += 1;
    // shared_from_this needs the piece to be held by a shared_ptr already. The pellet keeps the
    // tank weakly, so foodList creates no ownership cycle.
    auto food = std::make_shared<FishFoodMono>(std::static_pointer_cast<HouseBuildItem>(shared_from_this()), fuid);
    food->Init(*item, x, y);
    foodList.push_back(std::move(food));
}

// A stored colour outside the table, or a fish whose item is gone, is left out of the picture but kept in the
// record, so that the next save writes it back as it was read.
void HouseBuildItem::DressTank() {
    if (!DressTankModel(*modelTrans, *TankData)) Log::Error(fmt::format("tank {} has no colour {}", UID, TankData->w1));
}

bool DressTankModel(Node& model, const FishTankData& data) {
    // Checked before the table is indexed. A refused colour skips the glass alone; the water and
    // bottom below are still set.
    const bool coloured = data.w1 >= 0 && data.w1 < kTankColours;
    if (coloured) {
        if (const auto tank = model.Find("tank")) {
            if (const auto sprite = tank->TryGet<Sprite>()) sprite->SetColor(At(FishTankTableData::TankColor, data.w1));
        }
    }
    // A w2 of 3 gives "background_3a", shown on the backdrop and on each of its children. A w3 of
    // 2 gives "tiles_2c", "tiles_2" and "tiles_2b" for the three bottom parts.
    const std::string water = "background_" + std::to_string(data.w2) + "a";
    if (const auto bg = model.Find("bg")) {
        SetSpriteOf(bg, water);
        for (const auto& child : bg->Children()) SetSpriteOf(child, water);
    }
    const std::string bottom = "tiles_" + std::to_string(data.w3);
    SetSpriteOf(model.Find("b1"), bottom + "c");
    SetSpriteOf(model.Find("b2"), bottom);
    SetSpriteOf(model.Find("b3"), bottom + "b");
    return coloured;
}

void HouseBuildItem::AddDecoration(Node& mpos, Node& item, int uid, int id, int x, int y) {
    Node& copy = item.Clone(mpos);
    copy.SetScale(1.0F);
    copy.SetPosition({static_cast<float>(x), static_cast<float>(y)});
    copy.SetName(std::to_string(uid));
    copy.Show();
    if (const auto sprite = copy.TryGet<Sprite>()) {
        sprite->SetSprite(DecorationSprite(id));
        sprite->SnapToNominalSize();
        // The height is read after the sprite has been set and snapped to size, since it depends
        // on both. The formula matches the one for tank fish, with the same base of 500, so fish
        // and decorations sort together: height 40 at y -20 gives 560.
        sprite->SetDepth(static_cast<int>(sprite->Height()) - y + kDecorationDepth);
    }
}

void HouseBuildItem::InitTankItem() {
    if (!modelTrans || !TankData) return;
    DressTank();
    const auto mpos = Mpos();
    const Ref<Node> item = modelTrans->Find("item");
    // The lists are emptied before their nodes are destroyed below, so the tank can be rebuilt at
    // any time without doubling its contents. Pellets still in the water are lost.
    fishList.clear();
    foodList.clear();
    if (!mpos || !item) return;
    mpos->DestroyChildren();
    for (const auto& zs : TankData->ZSList) AddDecoration(*mpos, *item, zs->UID, zs->ID, zs->X, zs->Y);
    const auto self = std::static_pointer_cast<HouseBuildItem>(shared_from_this());
    for (const auto& entry : TankData->fishList) {
        auto fish = std::make_shared<FishInTankMono>(self, entry);
        if (fish->Init(*item)) fishList.push_back(std::move(fish));
    }
}

// Integer arithmetic throughout, so that the hour hand stands at -360 at noon.
void HouseBuildItem::InitShizhong() {
    if (!modelTrans) return;
    const TimeOfDay now = Clock::LocalTime();
    // Afternoon hours wrap, but 12 stays 12. At 15:30 the hour is 3, so the hour hand turns to -90
    // - 15 = -105 and the minute hand to -180.
    const int hour = now.hour <= 12 ? now.hour : now.hour - 12;
    if (const auto minute = modelTrans->Find("fenzhen"))
        minute->SetRotation(static_cast<float>(now.minute * -360 / 60));
    if (const auto hand = modelTrans->Find("shizhen")) {
        hand->SetRotation(static_cast<float>(hour * -360 / 12 - now.minute * 30 / 60));
    }
}

void HouseBuildItem::Update() {
    if (!modelTrans) return;
    if (buildType == EBuildType_shizhong) StepClock();
    if (buildType == EBuildType_yugang) StepTank();
}

void HouseBuildItem::StepClock() {
    statetime -= Clock::Delta();
    if (statetime >= 0) return;
    // Restarting at a full second drops the overshoot, so blinks run slightly long. The hands do
    // not drift with them, as InitShizhong reads the real time.
    statetime = kBlinkSeconds;
    if (ShiZhongTemp) ShiZhongTemp->SetActive(!ShiZhongTemp->IsActive());
    shizhongindex += 1;
    // True on the fifteenth blink, so the hands are set about every 15 seconds.
    if (shizhongindex > kBlinksPerSetting) {
        shizhongindex = 0;
        InitShizhong();
    }
}

// By index: a fish removes the pellet that it eats from `foodList`.
void HouseBuildItem::StepTank() {
    // Fish move before the pellets do, so a bite is judged against where the pellets were after
    // the last frame.
    for (std::size_t i = 0; i < fishList.size(); ++i) {
        const auto fish = fishList[i];
        fish->Update();
    }
    for (std::size_t i = 0; i < foodList.size(); ++i) {
        const auto food = foodList[i];
        food->Update();
    }
}

}  // namespace foothill
