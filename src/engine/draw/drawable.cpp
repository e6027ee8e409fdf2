/*
 * Registers the fields of drawables and groups by name, links each component to its node on
 * attachment, and works out a group's depth and clip from those fields.
 */
#include "engine/draw/drawable.h"

#include <stdexcept>

#include "engine/scene/schema.h"

namespace foothill::inline engine {

void Drawable::Describe(Schema& schema) {
    schema.Add("depth", &Drawable::depth_);
}

void Drawable::OnAttach() {
    if (Owner().drawable_) throw std::logic_error("a node draws only one thing");
    Owner().drawable_ = this;
}

void DrawGroup::Describe(Schema& schema) {
    schema.Add("depth", &DrawGroup::depth_)
        .Add("lift", &DrawGroup::lift_)
        .Add("clip", &DrawGroup::clip_size_)
        .Add("clipCentre", &DrawGroup::clip_centre_)
        .Carry(&DrawGroup::clip_offset_);
}

int DrawGroup::Depth() const {
    if (lift_ == 0) return depth_;
    const Ref<Node> parent = Owner().Parent();
    // Starting at the parent keeps this group out of its own search. Lifts add up through the
    // recursion: a lift of 5 within a lift of 10 within a plain depth of 2 gives 17.
    const Ref<DrawGroup> enclosing = parent ? parent->FindAbove<DrawGroup>() : nullptr;
    return DepthWithin(enclosing ? enclosing->Depth() : 0);
}

void DrawGroup::SetDepth(int depth) {
    depth_ = depth;
    // Any other lift would take precedence over the depth just set.
    lift_ = 0;
}

std::optional<Rect> DrawGroup::Clip() const {
    // The width alone decides; a positive width with no height still clips.
    if (clip_size_.x <= 0) return std::nullopt;
    return Rect::Around(clip_centre_ + clip_offset_, clip_size_);
}

void DrawGroup::SetClip(const Rect& area) {
    clip_size_ = area.Size();
    // Clip adds the offset back, so the area comes out as given until the offset changes.
    clip_centre_ = area.Centre() - clip_offset_;
}

void DrawGroup::OnAttach() {
    if (Owner().group_) throw std::logic_error("a node has only one panel");
    Owner().group_ = this;
}

}  // namespace foothill::inline engine
