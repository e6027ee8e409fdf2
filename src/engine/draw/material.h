// A material: a picture with a colour, repeated `tiling` times over what it covers and moved by `offset` repeats,
// and the quad that shows one. Quads of one material may share it; changing it changes them all.
#pragma once

#include <memory>
#include <string>

#include "engine/draw/draw_list.h"
#include "engine/draw/drawable.h"

namespace foothill::inline engine {

struct AtlasSprite;
struct Shader;

struct Material {
    std::shared_ptr<Texture> texture;
    const Texture* page = nullptr;  // an atlas page, when the picture is a sprite
    Rect texels;                    // what one repeat shows, from the picture's top left; all of it when empty
    Color color = colors::kWhite;
    Vec2 tiling{1};
    Vec2 offset{0};
    Blend blend = Blend::kAlpha;
    // The program that applies it to a whole picture; none for a plain picture.
    std::shared_ptr<const Shader> shader;
    // What it is drawn on orders the scene before panels and depths do: lower queues first.
    int renderQueue = Drawable::kDefaultRenderQueue;

    void SetSprite(const AtlasSprite& sprite);
    const Texture* Picture() const { return texture ? texture.get() : page; }
};

class MaterialQuad : public Drawable {
public:
    // A repeat is cut where it meets the quad's edge, and no more than this many are drawn along an axis.
    static constexpr int kMostRepeats = 64;

    static void Describe(Schema& schema);

    Rect Bounds() const override { return Rect::Around(Vec2(0), size); }
    void Draw(DrawList& list) const override;
    int RenderQueue() const override { return material ? material->renderQueue : kDefaultRenderQueue; }

    // The quad's own material, copied from the shared one on first use, as an effect that animates it needs.
    Material& OwnMaterial();

    Vec2 size{100};
    std::shared_ptr<Material> material = std::make_shared<Material>();

private:
    void OnCreate() override;

    std::string sprite_name_;
    bool own_ = false;
};

}  // namespace foothill::inline engine
