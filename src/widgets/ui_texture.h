// A whole loaded picture, such as a portrait or a background, stretched over the widget.
#pragma once

#include <memory>

#include "engine/draw/draw_list.h"
#include "engine/draw/texture.h"
#include "widgets/widget.h"

namespace foothill {

class UITexture : public Widget {
public:
    static void Describe(Schema& schema) { Widget::Describe(schema); }

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    // None draws nothing; the widget keeps its size.
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // Makes the widget as large as the picture's texels.
    void SnapToTextureSize();

    void Draw(DrawList& list) const override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace foothill
