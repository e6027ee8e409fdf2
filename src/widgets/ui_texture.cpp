/*
 * Draws the whole picture over the widget's area in its colour, and sizes the widget on request.
 */
#include "widgets/ui_texture.h"

namespace foothill {

void UITexture::SnapToTextureSize() {
    if (texture_) SetSize(Vec2(texture_->Size()));
}

void UITexture::Draw(DrawList& list) const {
    if (!texture_) return;
    list.AddQuad(texture_.get(), Area(), {Vec2(0), Vec2(texture_->Size())}, color_);
}

}  // namespace foothill
