// What the renderer finds on nodes: things to draw, and the groups that order and clip them.
//
// A drawable's render queue comes first: lower queues draw first. Within a queue, groups draw in order of depth
// wherever they are in the tree; within its nearest group, each drawable goes by its own depth. Ties keep the order
// of the tree.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace foothill::inline engine {

class DrawList;

class Drawable : public Component {
public:
    // Where drawings without a material of their own stand among the render queues.
    static constexpr int kDefaultRenderQueue = 3000;

    static void Describe(Schema& schema);

    // Holds all that Draw adds, in the node's space.
    virtual Rect Bounds() const = 0;
    // Called only while some of the bounds are in view.
    virtual void Draw(DrawList& list) const = 0;

    int Depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    // Lower queues draw first, across all groups; within a queue groups and depths order the drawings.
    virtual int RenderQueue() const { return kDefaultRenderQueue; }

private:
    void OnAttach() final;

    int depth_ = 0;
};

class DrawGroup : public Component {
public:
    static void Describe(Schema& schema);

    int Depth() const;
    void SetDepth(int depth);
    // Keeps the group this far above the one that it lies in, in place of a depth of its own.
    void SetLift(int lift) { lift_ = lift; }
    int DepthWithin(int enclosing_depth) const { return lift_ != 0 ? enclosing_depth + lift_ : depth_; }

    // Nothing at or below the node is drawn or hit outside this area, which is in the node's space.
    std::optional<Rect> Clip() const;
    void SetClip(const Rect& area);
    // Moves the clip within the node's space; a scroll view moves it against the node.
    Vec2 ClipOffset() const { return clip_offset_; }
    void SetClipOffset(Vec2 offset) { clip_offset_ = offset; }

private:
    void OnAttach() final;

    int depth_ = 0;
    int lift_ = 0;
    Vec2 clip_size_{0};
    Vec2 clip_centre_{0};
    Vec2 clip_offset_{0};
};

}  // namespace foothill::inline engine
