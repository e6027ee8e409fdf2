/*
 * Collects the numbered frames of a prefix and steps through them by time. RebuildSpriteList fills
 * frames_ with the suffixes, OnUpdate gathers elapsed time and moves index_, and ShowFrame joins
 * prefix and suffix into the sprite's name. The port can hold all animations at once and decides
 * how a run that does not loop ends.
 */
#include "widgets/frame_animation_widget.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/draw/atlas.h"
#include "engine/platform/clock.h"
#include "engine/scene/schema.h"

namespace foothill {
namespace {

FrameAnimationPort still_port;
FrameAnimationPort* current_port = &still_port;

// Frames go by the number after the prefix, so 2 comes before 10.
long long FrameNumber(const std::string& suffix) {
    return TryParseInt(suffix).value_or(-1);
}

}  // namespace

FrameAnimationPort& FrameAnimationPort::Current() {
    return *current_port;
}

void FrameAnimationPort::Set(FrameAnimationPort* port) {
    current_port = port ? port : &still_port;
}

void FrameAnimationWidget::Describe(Schema& schema) {
    schema.Add("prefix", &FrameAnimationWidget::prefix_, Names::kSpritePrefix)
        .Add("fps", &FrameAnimationWidget::fps)
        .Add("loop", &FrameAnimationWidget::loop)
        .Add("snap", &FrameAnimationWidget::snap);
}

void FrameAnimationWidget::SetNamePrefix(std::string prefix) {
    if (prefix == prefix_) return;
    ForceRebuildSpriteList(std::move(prefix));
}

void FrameAnimationWidget::ForceRebuildSpriteList(std::string prefix) {
    prefix_ = std::move(prefix);
    RebuildSpriteList();
}

void FrameAnimationWidget::RebuildSpriteList() {
    // Looked up here and not only at the start, as a rebuild may be asked for earlier.
    if (!sprite_) sprite_ = Owner().TryGet<Sprite>();
    frames_.clear();
    if (prefix_.empty() || !sprite_) return;
    const Atlas* atlas = sprite_->Found() ? sprite_->Found()->atlas : nullptr;
    // A sprite that only shares the prefix, such as "hero_icon" beside "hero_0", is no frame.
    for (const AtlasSprite* frame : Atlas::SpritesStartingWith(prefix_, atlas)) {
        std::string suffix = frame->name.substr(prefix_.size());
        if (TryParseInt(suffix)) frames_.push_back(std::move(suffix));
    }
    // The suffixes stay text so that the exact sprite name can be put together again; only the
    // sorting goes by number.
    std::ranges::stable_sort(frames_, {}, FrameNumber);
    // Comes after the frames are filled, because OnEnable restarts a run that does not loop only
    // when there are frames.
    SetEnabled(true);
}

void FrameAnimationWidget::ResetToBeginning() {
    active_ = true;
    index_ = 0;
    elapsed_ = 0;
    if (sprite_ && !frames_.empty()) ShowFrame();
}

void FrameAnimationWidget::OnEnable() {
    if (!loop && !frames_.empty()) ResetToBeginning();
}

void FrameAnimationWidget::OnUpdate() {
    if (FrameAnimationPort::Current().IsHeld()) return;
    if (!active_ || frames_.empty() || fps <= 0) return;
    elapsed_ += Clock::Delta();
    const float frame_time = 1.0f / static_cast<float>(fps);
    if (elapsed_ <= frame_time) return;
    // Each update moves on by one frame at most and keeps the rest: at 10 fps, 0.25 seconds shows
    // one new frame and carries 0.15 over.
    elapsed_ -= frame_time;
    if (++index_ >= static_cast<int>(frames_.size())) {
        index_ = 0;
        // A looping run goes on from frame 0, while a single run stops here and ShowFrame below is
        // skipped.
        active_ = loop;
        if (!loop) {
            if (FrameAnimationPort::Current().BlanksAtEnd()) {
                if (sprite_) sprite_->SetSprite("xx");
            } else {
                SetEnabled(false);
            }
            // Copied so that the handler may replace EndAction while it runs. It is called after
            // the state is settled, so it can restart the animation with ResetToBeginning.
            const std::function<void()> ended = EndAction;
            if (ended) ended();
        }
    }
    if (active_) ShowFrame();
}

void FrameAnimationWidget::ShowFrame() {
    if (!sprite_) return;
    sprite_->SetSprite(prefix_ + frames_[static_cast<std::size_t>(index_)]);
    if (snap) sprite_->SnapToNominalSize();
}

}  // namespace foothill
