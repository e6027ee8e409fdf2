// A picture from an atlas, found by name, drawn plain, sliced, tiled or partly filled.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/atlas.h"
#include "engine/draw/draw_list.h"
#include "widgets/widget.h"

namespace foothill {

enum class SpriteMode { kPlain, kSliced, kTiled, kFilled };
// The edge that a filled sprite fills from.
enum class FillOrigin { kLeft, kRight, kBottom, kTop };
enum class Flip { kNone, kX, kY, kXY };

// One quad of a sprite: where it goes in the node's space (mirrored where min exceeds max), and the texels it shows.
struct SpritePiece {
    Rect area;
    Rect texels;
};

// The names that stand for no picture.
bool IsNoPicture(std::string_view name);

class Sprite : public Widget {
public:
    static void Describe(Schema& schema);

    const std::string& SpriteName() const { return name_; }
    // An unknown or empty name, or one of the names of no picture, draws nothing. The widget keeps its size.
    void SetSprite(std::string name);
    const std::string& AtlasName() const { return atlas_name_; }
    // Looks in that atlas first; the wardrobe's sprites are found only so.
    void SetAtlas(std::string atlas);
    // None while the name finds nothing.
    const AtlasSprite* Found() const { return found_; }
    // The sprite's own size, or 0 when there is none.
    Vec2 NominalSize() const { return found_ ? found_->size : Vec2(0); }
    void SnapToNominalSize();

    SpriteMode Mode() const { return mode_; }
    void SetMode(SpriteMode mode) { mode_ = mode; }
    float FillAmount() const { return fill_; }
    void SetFillAmount(float amount) { fill_ = Clamp01(amount); }
    void SetFillOrigin(FillOrigin origin) { fill_from_ = origin; }
    void SetFlip(Flip flip) { flip_ = flip; }
    void SetBlend(Blend blend) { blend_ = blend; }

    Blend GetBlend() const { return blend_; }

    // What Draw adds, leaving out tiles that lie wholly outside `visible`.
    std::vector<SpritePiece> Pieces(const Rect& visible) const;
    std::vector<SpritePiece> Pieces() const { return Pieces(Area()); }
    void Draw(DrawList& list) const override;

private:
    void OnCreate() override;
    void Find();
    void AddPlain(std::vector<SpritePiece>& pieces, Rect area) const;
    void AddSliced(std::vector<SpritePiece>& pieces, Rect area) const;
    void AddTiled(std::vector<SpritePiece>& pieces, Rect area, const Rect& visible) const;
    void AddFilled(std::vector<SpritePiece>& pieces, Rect area) const;
    // Mirrors the area as the flip asks.
    Rect Flipped(Rect piece) const;

    std::string name_;
    std::string atlas_name_;
    SpriteMode mode_ = SpriteMode::kPlain;
    float fill_ = 1;
    FillOrigin fill_from_ = FillOrigin::kLeft;
    Flip flip_ = Flip::kNone;
    Blend blend_ = Blend::kAlpha;
    const AtlasSprite* found_ = nullptr;
};

}  // namespace foothill
