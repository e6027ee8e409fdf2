// Types a label's text out a character at a time on real time, with longer waits after sentences and lines, and
// an optional pause after the first character.
#pragma once

#include <string>

#include "engine/scene/schema.h"

namespace foothill {

class LabelWidget;

class TypewriterWidget : public Component {
public:
    static void Describe(Schema& schema);

    // Finishes any reveal, then types the label's text again from its first character, which shows at once.
    void ResetToBeginning();
    // Shows the whole text and ends the reveal.
    void Finish();
    // The text to type, without restarting. Until one is given, it is the label's.
    void SetFullText(std::string info) { full_ = std::move(info); }
    const std::string& FullText() const { return full_; }
    // Shows the characters that are due by now.
    void Step();
    bool IsTyping() const { return active_; }

    int charsPerSecond = 20;
    float delayOnPeriod = 0;
    float delayOnNewLine = 0;
    // The pause after the first character. The due time of each character counts on from the one before, so the
    // pause comes once and not after every character.
    float OffTime = 0;

private:
    void OnEnable() override;
    void OnUpdate() override { Step(); }
    LabelWidget* TheLabel();
    void Restart();
    // Past one character, and past any markup before it.
    void Advance();
    float DelayAfter(std::size_t at) const;

    Ref<LabelWidget> label_;
    std::string full_;
    std::size_t offset_ = 0;
    double next_ = 0;
    bool active_ = false;
    bool reset_ = false;
};

}  // namespace foothill
