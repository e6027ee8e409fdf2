/*
 * Draws the items of a pile from one hidden model per item kind, which all piles share. Adding an
 * item stores a weak reference and a rising order number. Drawing walks the items in that order,
 * poses the shared model to each item's age and emits its pictures at the item's position. Items
 * of one kind use the same nodes, so one item must be posed and drawn before the next is posed.
 */
#include "world/objects/loot_pile.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/draw/draw_list.h"
#include "engine/platform/clock.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr char kPileName[] = "loot_pile";
constexpr char kModelsName[] = "loot_models";
constexpr char kShadow[] = "shadow";

// A model of one kind of item, out of sight, that every lying item of that kind is drawn from.
struct Model {
    struct Picture {
        Ref<Sprite> sprite;
        // From the model's root down to the sprite's node, the root left out.
        std::vector<Ref<Node>> chain;
        // Set when the topmost node of the chain is named `shadow`, so that an item can have this
        // picture left out.
        bool shadow = false;
    };

    Ref<Node> root;
    std::vector<Ref<Tween>> tweens;
    std::vector<Picture> pictures;
    // What the pictures cover in the root's space, over the whole run of the tweens.
    Rect reach;

    // Shows the tweens as an item's own model would show them `elapsed` seconds after it was made.
    void Pose(float elapsed) const {
        // Time is counted from the end of each tween's own delay: 0.5 seconds after the item was
        // made, a tween delayed by 0.2 is asked for its factor at 0.3.
        for (const auto& tween : tweens) tween->Sample(tween->FactorAt(elapsed - tween->delay));
    }

    // Multiplies from the outermost node inwards, which takes the sprite's space to the root's
    // space. The root's own transform is left to `RootAt`.
    static Affine Along(const Picture& picture) {
        Affine at;
        for (const auto& node : picture.chain) at = at * node->LocalTransform();
        return at;
    }

    // An empty chain passes, so a sprite on the root itself counts as shown.
    bool Shown(const Picture& picture) const {
        return std::ranges::all_of(picture.chain, [](const Ref<Node>& node) { return node->IsActive(); });
    }

    // Rotation and scale come from the shared root, but its position is replaced by the item's.
    Affine RootAt(Vec2 position) const { return Affine::From(position, root->Rotation(), root->Scale()); }
};

struct Models {
    Ref<Node> holder;
    std::unordered_map<int, Model> kinds;
};

Models& AllModels() {
    static Models models;
    return models;
}

Model MakeModel(Node& root) {
    Model model{.root = root};
    for (const auto& tween : root.GetAllBelow<Tween>()) {
        if (tween->IsEnabled()) model.tweens.push_back(tween);
    }
    for (const auto& sprite : root.GetAllBelow<Sprite>()) {
        Model::Picture picture{.sprite = sprite};
        // The walk goes upwards while each node is put at the front, so the chain ends up reading
        // from the top down, as `Along` needs it.
        for (Node* node = &sprite->Owner(); node && node != &root; node = node->Parent().Pointer()) {
            picture.chain.insert(picture.chain.begin(), *node);
        }
        picture.shadow = !picture.chain.empty() && picture.chain.front()->Name() == kShadow;
        model.pictures.push_back(std::move(picture));
    }
    // The first area is taken as it is, since a union with a default rectangle could stretch the
    // reach to a place no picture covers.
    bool first = true;
    for (const float end : {0.0F, 1.0F}) {
        // All tweens are set to the same end before any picture is measured. A picture covering
        // heights 0 to 10 that is lifted by 8 at the other end gives a reach of 0 to 18.
        for (const auto& tween : model.tweens) tween->Sample(end);
        for (const auto& picture : model.pictures) {
            const Rect area = Model::Along(picture) * picture.sprite->Area();
            model.reach = first ? area : model.reach.Union(area);
            first = false;
        }
    }
    return model;
}

// The model of the item's kind, made when first asked for; none while the shared model asset is not there.
const Model* ModelOf(const LootItem& item) {
    Models& models = AllModels();
    if (!models.holder) {
        // The kept models hung below the holder that is gone, so they are dropped before a new one
        // is made.
        models.kinds.clear();
        Node& holder = Node::Create(kModelsName, FarmLogic::Instance().GetUnitParent());
        holder.Hide();
        models.holder = holder;
    }
    if (const auto found = models.kinds.find(item.ID); found != models.kinds.end() && found->second.root) {
        return &found->second;
    }
    Node* root = LootItem::MakeModel(item.ID, item.config, *models.holder);
    // Nothing is stored on failure, so the next call for this kind tries again.
    if (!root) return nullptr;
    // The map keeps its elements in place when it grows, so pointers handed out earlier outlast
    // the adding of other kinds, though not a `clear`.
    return &(models.kinds[item.ID] = MakeModel(*root));
}

void DrawPicture(DrawList& list, const Sprite& sprite, const Affine& at, float alpha) {
    const AtlasSprite* found = sprite.Found();
    if (!found) return;
    const AtlasSprite& drawn = found->On(list.LastPage());
    // Pieces are given in the texels of `found`. If that starts at x 10 and `drawn` at x 110, a
    // piece at 12 is read at 112.
    const Vec2 shift = drawn.texels.min - found->texels.min;
    Color tint = sprite.GetColor();
    tint.a *= alpha;
    // Without rotation or shear two opposite corners describe the quad; otherwise all four have to
    // be transformed.
    const bool upright = at.x.y == 0 && at.y.x == 0;
    for (const SpritePiece& piece : sprite.Pieces()) {
        const Rect texels{piece.texels.min + shift, piece.texels.max + shift};
        const Rect& area = piece.area;
        if (upright) {
            list.AddQuad(drawn.page, {at * area.min, at * area.max}, texels, tint, sprite.GetBlend());
            continue;
        }
        const Vec2 corners[4] = {at * area.min, at * Vec2(area.max.x, area.min.y), at * area.max,
                                 at * Vec2(area.min.x, area.max.y)};
        // Texel y runs against area y, so the corner at `area.min` takes `texels.max.y`. The order
        // must match `corners` entry by entry.
        const Vec2 corner_texels[4] = {
            {texels.min.x, texels.max.y}, texels.max, {texels.max.x, texels.min.y}, texels.min};
        list.AddCorners(drawn.page, corners, corner_texels, tint, sprite.GetBlend());
    }
}

float AlphaAlong(const Model& model, const Model::Picture& picture) {
    float alpha = model.root->Alpha();
    for (const auto& node : picture.chain) alpha *= node->Alpha();
    return alpha;
}

// Edges count: a rectangle ending at x 10 touches one that starts there.
bool Touches(const Rect& a, const Rect& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

LootPile& LootPile::Of(Node& layer) {
    if (LootPile* pile = Find(layer)) return *pile;
    return Node::Create(kPileName, layer).Add<LootPile>();
}

LootPile* LootPile::Find(const Node& layer) {
    // A doomed node counts as no pile, so `Of` makes a new one instead of adding to a pile that is
    // going away.
    const Ref<Node> node = layer.FindOptional(kPileName);
    return node && !node->IsDoomed() ? node->TryGet<LootPile>().Pointer() : nullptr;
}

// The bounds grow with each item and are worked out again only after one has left.
void LootPile::Add(const std::shared_ptr<LootItem>& item) {
    static std::uint32_t next = 1;
    // The counter is shared by all piles, and appending its rising numbers keeps `orders_` sorted
    // for the binary search in `Remove`.
    item->pileOrder_ = next++;
    items_.push_back(item);
    orders_.push_back(item->pileOrder_);
    const Model* model = ModelOf(*item);
    if (model && bounds_) bounds_ = bounds_->Union(model->RootAt(Vec2(item->Position())) * model->reach);
}

void LootPile::Remove(const LootItem& item) {
    const auto at = std::ranges::lower_bound(orders_, item.pileOrder_);
    // The search gives the first number not below the one sought: with 3, 7 and 9 held, 8 lands on
    // 9, and the mismatch shows that the item is not in this pile.
    if (at == orders_.end() || *at != item.pileOrder_) return;
    // Both lists lose the same index. `at` points into `orders_`, so that list is erased from
    // last.
    items_.erase(items_.begin() + (at - orders_.begin()));
    orders_.erase(at);
    bounds_.reset();
    if (items_.empty()) Owner().Destroy();
}

Rect LootPile::Bounds() const {
    if (bounds_) return *bounds_;
    Rect all;
    bool first = true;
    for (const auto& held : items_) {
        const auto item = held.lock();
        const Model* model = item ? ModelOf(*item) : nullptr;
        if (!model) continue;
        const Rect reach = model->RootAt(Vec2(item->Position())) * model->reach;
        all = first ? reach : all.Union(reach);
        first = false;
    }
    bounds_ = all;
    return all;
}

void LootPile::Draw(DrawList& list) const {
    const Rect visible = list.VisibleArea();
    const float now = Clock::Time();
    for (const auto& held : items_) {
        const auto item = held.lock();
        const Model* model = item ? ModelOf(*item) : nullptr;
        if (!model) continue;
        const Affine root = model->RootAt(Vec2(item->Position()));
        // The reach spans the whole run of the tweens, so items out of view are skipped without
        // posing the model.
        if (!Touches(root * model->reach, visible)) continue;
        model->Pose(now - item->ModelMadeAt());
        for (const auto& picture : model->pictures) {
            if ((picture.shadow && item->ShadowHidden()) || !model->Shown(picture)) continue;
            DrawPicture(list, *picture.sprite, root * Model::Along(picture), AlphaAlong(*model, picture));
        }
    }
}

}  // namespace foothill
