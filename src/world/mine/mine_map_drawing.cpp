// The drawing of a mine layer: one wall piece per visible cell, chosen from the rock and floor around it.
#include <array>
#include <cstdlib>
#include <string>

#include "core/mersenne_twister.h"
#include "core/resource_manager.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/mine/mine_map_manager.h"

namespace foothill {

namespace {

// The mark has 13 characters, so the cut of 15 also drops the two that follow it:
// "walls_floors_1_up" keeps "up", which is then put behind the mine's own res.
constexpr std::string_view kStyleMark = "walls_floors_";
constexpr std::size_t kStylePrefix = 15;
constexpr const char* kBreakEffect = "MineEff_effectpkg";
constexpr const char* kCrackSprite = "mine_breaking_animations_";
constexpr float kBreakEffectSeconds = 1.0F;
// A remainder by 11 has to reach this value, so 8, 9 and 10 give a decal: about 3 cells in 11.
constexpr int kDecalChance = 8;

// Tops of a rock whose own cell is rock too, by the floor (0) or rock (1) of L, R, DL, DR and D2, for U rock and U
// floor.
constexpr std::array<std::array<const char*, 2>, 32> kInnerTops{{
    {"down1", "down1"},
    {"updown", "updown"},
    {"down1", "down1"},
    {"left", "left"},
    {"down1", "downrightup"},
    {"right", "right"},
    {"down1", "downup"},
    {"updown", nullptr},
    {"down1", "down1"},
    {"updown", "down1"},
    {"downleftup", "downleftup"},
    {"left", "left"},
    {"down1", "downrightup"},
    {"middle", "right"},
    {"downup2", "downup"},
    {"middle", "middle"},
    {"down1", "updown"},
    {"updown", "updown"},
    {"down1", "updown"},
    {"left", "updown"},
    {"downrightup", "downrightup"},
    {"right", "right"},
    {"downup", "downrightup"},
    {"middle", "middle"},
    {"down1", "down1"},
    {"updown", "down1"},
    {"downleftup", "downleftup"},
    {"left", "left"},
    {"downrightup", "downrightup"},
    {"right", "right"},
    {"downup", "downup"},
    {"middle", "middle"},
}};

// Scale and visibility are set along with the position, so a clone does not depend on the state
// its template was left in.
void Place(Node& node, Vec2 at) {
    node.SetPosition(at);
    node.SetScale(1.0F);
    node.Show();
}

void SetSpriteOf(Node& node, const std::string& name) {
    if (const auto sprite = node.TryGet<Sprite>()) sprite->SetSprite(name);
}

}  // namespace

// The templates are restyled before the first clone, so the clones carry the mine's own set. The
// row panels come before the cells, because InitSTile finds its panel by the row number and draws
// nothing without one.
void MineMapManager::InitShowMap() {
    Node& map = Scene::Get("MapRoot/map");
    mapParent = map.Child("info");
    BaseTrans = map.Child("mine");
    SetMineStyle(*BaseTrans);
    // The floor starts two cells in and is four cells (256 px) shorter than the grid: 30 columns
    // give 1920 - 256 = 1664 px. A grid of fewer than four cells gives 0 and not a negative size.
    Node& floor = BaseTrans->Child("map").Clone(mapParent);
    Place(floor, {128, -128});
    if (const auto sprite = floor.TryGet<Sprite>()) {
        sprite->SetSize({static_cast<float>(std::max(width * kMineCell - 256, 0)),
                         static_cast<float>(std::max(height * kMineCell - 256, 0))});
    }
    dimianParent = Node::Create("dimian", mapParent);
    for (int row = 0; row < height; ++row) {
        Node& panel = BaseTrans->Child("depth").Clone(mapParent);
        panel.SetName(std::to_string(row));
        Place(panel, {0, static_cast<float>(-row * kMineCell - kMineCell / 2)});
        // Depth grows by 16 a row, which leaves room between two rows for other things;
        // ShowMineEff uses the step just above a panel.
        panel.GetOrAdd<Panel>().SetDepth(16 * row + 13);
    }
    // A generator of its own, seeded from the saved baseRandom, gives a reloaded layer the same
    // decals. The draw is made for each cell in turn, so changing the loop's order or range moves
    // the decals.
    MersenneTwister decals(static_cast<std::uint32_t>(baseRandom));
    for (int row = 2; row <= height - 3; ++row) {
        for (int column = 2; column <= width - 3; ++column) {
            InitSTile(row, column, false);
            if (decals.rand() % 11 >= kDecalChance) InitDimianStile(row, column);
        }
    }
}

// The templates name the first set; each mine's row names its own by the same stems.
void MineMapManager::SetMineStyle(Node& node) {
    // This renames the sprites of the templates themselves and goes down through their children.
    // Without a mine row the names stay as they are.
    if (const auto sprite = node.TryGet<Sprite>(); sprite && mineConfig) {
        const std::string& name = sprite->SpriteName();
        if (name.find(kStyleMark) != std::string::npos && name.size() >= kStylePrefix)
            sprite->SetSprite(mineConfig->res + name.substr(kStylePrefix));
    }
    for (const auto& child : node.Children()) {
        if (child) SetMineStyle(*child);
    }
}

void MineMapManager::InitDimianStile(int row, int column) {
    if (!dimianParent || !BaseTrans || !mineConfig) return;
    Node& decal = BaseTrans->Child("dimian").Clone(dimianParent);
    Place(decal, Vec2(CellCentre(row, column)));
    // The sum must not be negative, or the index would be too; Load refuses a negative baseRandom
    // for this reason. Row 5, column 7 and baseRandom 40 give 59 % 15 = 14, the last entry, 53.
    const int pick = (row + 2 * column + baseRandom) % SizeOf(abbottomTile);
    SetSpriteOf(decal, mineConfig->res + std::to_string(At(abbottomTile, pick)));
}

// Returns the name of a template under "10", or null where nothing is drawn. A piece depends on
// the cells from one row above to two rows below and one column to each side, so a change in the
// grid can alter pieces up to two rows higher. Here true means rock, and cells outside the grid
// count as rock.
const char* MineMapManager::PieceFor(int r, int c) const {
    const bool C = !Floor(r, c);
    const bool D = !Floor(r + 1, c);
    const bool L = !Floor(r, c - 1);
    const bool R = !Floor(r, c + 1);
    const bool U = !Floor(r - 1, c);
    const bool DL = !Floor(r + 1, c - 1);
    const bool DR = !Floor(r + 1, c + 1);
    const bool D2 = !Floor(r + 2, c);
    if (!C && !D) return nullptr;
    // A floor cell above rock still gets a piece, the upper edge of that rock, chosen mainly by
    // the rock at its lower left and lower right.
    if (!C) {
        if (!DL && !DR) {
            if (!L && !R) return !Floor(r + 2, c - 1) || !Floor(r + 2, c + 1) ? "up1" : "1up";
            return D2 ? "upright" : "1up";
        }
        if (!DL) return D2 ? "upleft" : "left1";
        if (!DR) return D2 ? "upright" : "right1";
        return D2 ? "up" : "leftright";
    }
    // Rock with floor below it: only the two sides matter, and the cell above only when the left
    // side is floor.
    if (!D) {
        if (!L && !R) return "1";
        if (!L) return U ? "downleft" : "down";
        if (!R) return "downright";
        return "down";
    }
    // The five neighbours form a number from 0 to 31 in the order of the table. Rock at L and DL
    // alone gives 16 + 4 = 20, "downrightup" in both columns.
    const int index = (L ? 16 : 0) + (R ? 8 : 0) + (DL ? 4 : 0) + (DR ? 2 : 0) + (D2 ? 1 : 0);
    const char* piece = kInnerTops[static_cast<std::size_t>(index)][U ? 0 : 1];
    if (piece) return piece;
    // Reached only for index 7 with floor above, the one null entry of the table: there the cell
    // two rows down and one to the left decides.
    return Floor(r + 2, c - 1) ? "middle" : "right";
}

// Draws one cell again from the present grid, so mdata must be changed before the call. The two
// outermost rows and columns on each side get no piece, which also keeps the reads of row + 1 in
// AddOre inside the grid.
void MineMapManager::InitSTile(int row, int column, bool clearOld) {
    if (row <= 1 || column <= 1 || row >= height - 2 || column >= width - 2 || !mapParent || !BaseTrans) return;
    const Ref<Node> rowPanel = mapParent->Find(std::to_string(row));
    if (!rowPanel) return;
    const std::string name = std::to_string(row) + "_" + std::to_string(column);
    if (clearOld) {
        for (const auto& child : rowPanel->Children()) {
            if (!child || child->Name() != name) continue;
            child->Hide();
            child->Destroy();
        }
    }
    const char* piece = PieceFor(row, column);
    // The old piece has to be removed before this test: a cell dug open may need no piece at all,
    // and would otherwise keep showing its rock.
    if (!piece) return;
    Node& made = BaseTrans->Child(std::string("10/") + piece).Clone(rowPanel);
    made.SetName(name);
    Place(made, {static_cast<float>(column * kMineCell + kMineCell / 2), 0});
    AddOre(made, row, column);
    AddCrack(made, row, column);
}

// A piece shows the front of the cell one row below it, so that cell's ore comes first. A cell's
// own ore appears on its own piece only when the cell below is floor.
void MineMapManager::AddOre(Node& piece, int row, int column) {
    int ore = 0;
    int baseRow = row;
    if (mdata(row + 1, column) >= kMineOre) {
        ore = mdata(row + 1, column);
        baseRow = row + 1;
    } else if (Floor(row + 1, column) && mdata(row, column) >= kMineOre) {
        ore = mdata(row, column);
    }
    if (ore == 0) return;
    const Row<ItemConfig> item = GetMineItem(ore);
    if (!item) return;
    Node& vein = BaseTrans->Child("ores").Clone(piece);
    Place(vein, {0, 0});
    // Counting from the ore's own row gives both pieces that show one ore the same picture of the
    // three. Column 4, row 6, width 30 and baseRandom 5 give 189 % 3 = 0.
    SetSpriteOf(vein, item->mine_res + std::to_string((column + baseRow * width + baseRandom) % 3));
}

// Puts the cracks back on a redrawn piece from the stored hits, with the same choice of cell as
// AddOre: first the one below, then its own.
void MineMapManager::AddCrack(Node& piece, int row, int column) {
    int hits = 0;
    if (mDamagedata.Contains(row + 1, column) && mDamagedata(row + 1, column) > 0) {
        hits = mDamagedata(row + 1, column);
    } else if (Floor(row + 1, column) && mDamagedata.Contains(row, column)) {
        hits = mDamagedata(row, column);
    }
    if (hits <= 0) return;
    ShowCrack(piece, hits);
}

void MineMapManager::ShowCrack(Node& piece, int hits) {
    // The crack node is found again by its name, so a second hit changes the picture and does not
    // stack another node on the piece.
    Ref<Node> crack = piece.FindOptional("eff");
    if (!crack) {
        Node& made = BaseTrans->Child("eff").Clone(piece);
        made.SetName("eff");
        crack = made;
    }
    Place(*crack, {0, 0});
    SetSpriteOf(*crack, kCrackSprite + std::to_string(hits));
}

// Rows are kept after the first lookup. An unknown id is not kept, so the list holds no null row
// and the loop may read row->id unchecked.
Row<ItemConfig> MineMapManager::GetMineItem(int id) {
    for (const auto& row : mineItemList) {
        if (row->id == id) return row;
    }
    Row<ItemConfig> row = DataManager::Instance().GetItemConfig(id);
    if (row) mineItemList.push_back(row);
    return row;
}

namespace {

// The one-shot timer of a break effect ends by itself, and leaves an effect that went with its layer alone.
void HideLater(const Ref<Node>& effect) {
    TimerManager::Instance().Schedule(kBreakEffectSeconds, TimerTickCallback::Fresh([effect](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          if (effect) effect->Hide();
                                      }),
                                      true);
}

}  // namespace

// The effect stands one row above the broken cell, where the piece showing its front is drawn: row
// 5, column 3 gives (224, -288), the centre of row 4.
void MineMapManager::ShowMineEff(int row, int column) {
    const Vec2 at{static_cast<float>(column * kMineCell + kMineCell / 2),
                  static_cast<float>(-(row - 1) * kMineCell - kMineCell / 2)};
    for (const auto& pooled : effObjList) {
        // A pooled effect is free once HideLater has hidden it; one still playing is passed over.
        if (!pooled || pooled->IsActive()) continue;
        pooled->SetPosition(at);
        pooled->Show();
        if (const auto animation = pooled->TryGet<FrameAnimationWidget>("Sprite")) {
            animation->RebuildSpriteList();
            animation->ResetToBeginning();
        }
        HideLater(pooled);
        return;
    }
    // No free effect was found, so one more is made when the resource has loaded. By then the map
    // may have gone, hence the test of mapParent inside the callback.
    ResourceManager::Instance().CreateResource(
        kBreakEffect, AssetLoadFinish::Fresh([this, at](int, const std::any&) {
            const auto effect = ResourceManager::Instance().GetResource<NodeTemplate>(kBreakEffect);
            if (!effect || !mapParent) return;
            Node& made = effect->Instantiate(mapParent);
            Place(made, at);
            // For row 5 this is 288 / 4 + 6 = 78, one above the panel of row 4 (77) and below that
            // of row 5 (93).
            made.GetOrAdd<Panel>().SetDepth(static_cast<int>(std::abs(at.y / 4)) + 6);
            effObjList.emplace_back(made);
            HideLater(made);
        }));
}

}  // namespace foothill
