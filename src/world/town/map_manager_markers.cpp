// The price markers of the land blocks that are not owned: the only picture of land outside the town.
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "widgets/label_widget.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

constexpr char kMarkerGroup[] = "MapRoot/map/buymapitem";
constexpr char kMarkerTemplate[] = "item";

// The outermost row and column of the 20 x 20 grid are left out, so a block in row 0 or column 19
// shows no price whatever bCanBuy would say.
bool InBuyableRing(int blockRow, int blockColumn) {
    return blockRow >= 1 && blockRow <= 18 && blockColumn >= 1 && blockColumn <= 18;
}

}  // namespace

// The price is switched off as well as on, since RefreshMarkerPrices runs this again on markers
// that may already show one. The marker itself stays either way.
void MapManager::ShowMarkerPrice(Node& marker, int blockRow, int blockColumn, int price) {
    const auto gold = marker.Find("gold");
    if (!gold) return;
    const bool buyable = InBuyableRing(blockRow, blockColumn) && bCanBuy(map_opendata, blockRow, blockColumn);
    gold->SetActive(buyable);
    if (!buyable) return;
    if (const auto label = gold->TryGet<LabelWidget>()) label->SetText(std::to_string(price));
}

// A return to the town builds the markers again, so the earlier set is removed first; the template stays.
void MapManager::InitShowMap() {
    const auto map = Scene::Find("MapRoot/map");
    const auto group = Scene::Find(kMarkerGroup);
    const auto item = group ? group->Find(kMarkerTemplate) : Ref<Node>();
    if (!map || !item) {
        Log::Error("InitShowMap: no marker template under MapRoot/map/buymapitem");
        return;
    }
    mapInfoParnet = map->Find("info");
    // The template sits in the same group as its copies and must survive, because the loop below
    // clones it.
    for (const auto& child : group->LivingChildren()) {
        if (child != item) child->Destroy();
    }
    item->Show();
    const int price = GetUseGold();
    for (int r = 0; r < kBlockGrid; ++r) {
        for (int c = 0; c < kBlockGrid; ++c) {
            if (map_opendata(r, c) == 1) continue;
            Node& copy = item->Clone(group);
            // The block id serves as the name, so row 3, column 12 becomes "312".
            // RefreshMarkerPrices finds the marker again by that name.
            copy.SetName(std::to_string(BlockId(r, c)));
            copy.SetScale(1.0F);
            copy.SetPosition(BlockCentre(r, c));
            ShowMarkerPrice(copy, r, c, price);
        }
    }
    item->Hide();
}

// Works on the markers InitShowMap made and creates or removes none. A block without a marker is
// passed over, and one price, read once, serves the whole grid.
void MapManager::RefreshMarkerPrices() {
    const auto group = Scene::Find(kMarkerGroup);
    if (!group) return;
    const int price = GetUseGold();
    for (int r = 0; r < kBlockGrid; ++r) {
        for (int c = 0; c < kBlockGrid; ++c) {
            if (map_opendata(r, c) == 1) continue;
            if (const auto marker = group->Find(std::to_string(BlockId(r, c)))) ShowMarkerPrice(*marker, r, c, price);
        }
    }
}

}  // namespace foothill
