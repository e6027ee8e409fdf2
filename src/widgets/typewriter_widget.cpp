/*
 * Reveals a text by moving a byte offset through full_ and giving the label the part before it.
 * OnEnable only marks a restart, which the next Step carries out; ResetToBeginning marks it and
 * steps at once. Step then passes the characters that are due, until the offset reaches the end
 * and active_ falls.
 */
#include "widgets/typewriter_widget.h"

#include <algorithm>

#include "engine/platform/clock.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

// "[u]", "[/u]", "[-]" and "[RRGGBB]" are shown whole or not at all.
std::size_t MarkupLength(std::string_view text, std::size_t at) {
    // The length is in bytes; 0 means no tag starts here, which ends the loop in Advance.
    if (at >= text.size() || text[at] != '[') return 0;
    for (const std::string_view tag : {"[u]", "[/u]", "[-]"}) {
        if (text.substr(at, tag.size()) == tag) return tag.size();
    }
    const std::string_view colour = text.substr(at, 8);
    const bool hex = colour.size() == 8 && colour[7] == ']' &&
                     std::all_of(colour.begin() + 1, colour.begin() + 7, [](char c) { return std::isxdigit(c) != 0; });
    return hex ? 8 : 0;
}

// Reads a UTF-8 character's length from its first byte: 0xE4 starts one of three bytes.
std::size_t CharacterLength(unsigned char lead) {
    if (lead >= 0xf0) return 4;
    if (lead >= 0xe0) return 3;
    if (lead >= 0xc0) return 2;
    return 1;
}

}  // namespace

void TypewriterWidget::Describe(Schema& schema) {
    schema.Add("charsPerSecond", &TypewriterWidget::charsPerSecond)
        .Add("delayOnPeriod", &TypewriterWidget::delayOnPeriod)
        .Add("delayOnNewLine", &TypewriterWidget::delayOnNewLine)
        .Add("OffTime", &TypewriterWidget::OffTime);
}

LabelWidget* TypewriterWidget::TheLabel() {
    if (!label_) label_ = Owner().TryGet<LabelWidget>();
    return label_.Pointer();
}

void TypewriterWidget::OnEnable() {
    reset_ = true;
    active_ = true;
}

void TypewriterWidget::ResetToBeginning() {
    Finish();
    reset_ = true;
    active_ = true;
    Step();
}

void TypewriterWidget::Finish() {
    if (!active_) return;
    active_ = false;
    // While a restart is pending the label is left alone, as Restart may still have to read its
    // text from it.
    if (!reset_ && TheLabel()) label_->SetText(full_);
    reset_ = false;
}

void TypewriterWidget::Restart() {
    reset_ = false;
    offset_ = 0;
    next_ = 0;
    // Read only while full_ is empty, since during a reveal the label holds just a part of the
    // text.
    if (full_.empty() && TheLabel()) full_ = label_->Text();
}

void TypewriterWidget::Advance() {
    while (const std::size_t markup = MarkupLength(full_, offset_)) offset_ += markup;
    if (offset_ < full_.size()) offset_ += CharacterLength(static_cast<unsigned char>(full_[offset_]));
    offset_ = std::min(offset_, full_.size());
}

float TypewriterWidget::DelayAfter(std::size_t at) const {
    float delay = 1.0f / static_cast<float>(std::max(charsPerSecond, 1));
    const char typed = full_[at];
    // The mark must be followed by a space, a line break or the end, so the point in "3.5" brings
    // no long wait.
    const bool sentence_ends = (typed == '.' || typed == '!' || typed == '?') &&
                               (offset_ >= full_.size() || full_[offset_] == ' ' || full_[offset_] == '\n');
    if (typed == '\n') delay += delayOnNewLine;
    if (sentence_ends) delay += delayOnPeriod;
    return delay;
}

void TypewriterWidget::Step() {
    if (!active_ || !TheLabel()) return;
    if (reset_) Restart();
    const double now = Clock::RealTime();
    while (offset_ < full_.size() && next_ + OffTime <= now) {
        const std::size_t last = offset_;
        Advance();
        if (offset_ >= full_.size()) break;
        const float delay = DelayAfter(last);
        // The first wait counts from now, later ones from the last due time, so a slow frame
        // catches up: at 20 characters a second, 0.1 seconds bring two.
        next_ = next_ == 0 ? now + delay : next_ + delay;
    }
    if (offset_ >= full_.size()) {
        active_ = false;
        label_->SetText(full_);
        return;
    }
    label_->SetText(full_.substr(0, offset_));
}

}  // namespace foothill
