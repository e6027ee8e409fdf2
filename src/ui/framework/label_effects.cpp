/*
 * Drives label texts from frame updates, frame time or the game's clock. Apart from the wave,
 * which is given its label as a setting, the components look for a LabelWidget on their own node
 * when they are created or started, and do nothing to the text when there is none. The two clocks
 * add up frame time and rewrite their text about twice a second rather than on each frame. The
 * wave and the shadow build nodes of their own under their owner.
 */
#include "ui/framework/label_effects.h"

#include <algorithm>
#include <cmath>

#include "data/player/game_data.h"
#include "engine/base/text.h"
#include "engine/platform/clock.h"
#include "engine/scene/node_copier.h"
#include "widgets/label_widget.h"

namespace foothill {

namespace {

constexpr int kLoadingStep = 10;
constexpr int kLoadingLeast = 7;
constexpr int kLoadingLongest = 13;
constexpr int kLoadingDots = 6;
constexpr int kBlinkFrom = 9;
constexpr char kWaveText[] = "hello world";

Ref<LabelWidget> OwnLabel(const Component& component) {
    return component.Owner().TryGet<LabelWidget>();
}

// "mm:ss", with minutes from 10 on written without the leading nought.
std::string MinutesAndSeconds(int s) {
    // 65 gives "01:05" and 600 gives "10:00"; past an hour the minutes just go on, so 3600 gives
    // "60:00".
    std::string text = s < 600 ? "0" : "";
    text += std::to_string(s / 60);
    text += s % 60 < 10 ? ":0" : ":";
    return text + std::to_string(s % 60);
}

std::string TwoDigits(int value, bool lead) {
    return (lead ? "0" : "") + std::to_string(value);
}

}  // namespace

void UILabelCount::OnCreate() {
    label = OwnLabel(*this);
}

void UILabelCount::OnUpdate() {
    if (!label) return;
    const int shown = TryParseInt(label->Text()).value_or(0);
    if (shown == AimNum) return;
    // The clamp stops the last step at the aim: from 7 towards 10 with a speed of 5 the label
    // shows 10, not 12, and the count then rests.
    const int next = shown < AimNum ? std::min(shown + Speed, AimNum) : std::max(shown - Speed, AimNum);
    label->SetText(std::to_string(next));
}

void UILabelLoadingEffect::OnCreate() {
    label = OwnLabel(*this);
}

void UILabelLoadingEffect::OnUpdate() {
    if (!label) return;
    ++index;
    // The step changes every ten frames and runs from 0 to 9. At index 25 it is 2, so nine
    // characters are shown, "Loading.."; steps 6 to 9 share the longest length, 13, which must not
    // exceed the length of kText.
    const int step = (index / kLoadingStep) % kLoadingStep;
    const int length = step < kLoadingDots ? step + kLoadingLeast : kLoadingLongest;
    label->SetText(std::string(kText, static_cast<std::size_t>(length)));
}

void UILabelTimeCount::OnCreate() {
    label = OwnLabel(*this);
    if (label) label->SetText("00:00");
}

void UILabelTimeCount::CountStart() {
    bUp = true;
    bstart = true;
}

void UILabelTimeCount::CountDownStart(int num) {
    bstart = true;
    bUp = false;
    downTime = num + 1;
    startTime = 0;
    // Clears the red that an earlier count down may have left.
    if (label) label->SetColor(colors::kWhite);
}

void UILabelTimeCount::OnUpdate() {
    if (!bstart) return;
    // updateTime begins at 5, above kRefresh, so the first update after a start refreshes at once
    // instead of half a second later.
    updateTime += Clock::Delta();
    startTime += Clock::Delta();
    if (updateTime <= kRefresh) return;
    updateTime = 0;
    Refresh();
}

void UILabelTimeCount::Refresh() {
    if (!label) return;
    int s = static_cast<int>(startTime);
    if (!bUp) {
        // Rounds to the nearest second: with downTime 11 and 0.6 s gone, 10.4 shows as 10. From 9
        // down the colour swaps at each refresh, and below zero the text stays at 00:00.
        const int r = static_cast<int>(std::lround(static_cast<float>(downTime) - startTime));
        if (r <= kBlinkFrom) label->SetColor(index++ % 2 == 0 ? colors::kWhite : colors::kRed);
        s = std::max(r, 0);
    }
    label->SetText(MinutesAndSeconds(s));
}

void UILabelTimeUpDownCount::OnCreate() {
    label = OwnLabel(*this);
    if (label) label->SetText("");
}

void UILabelTimeUpDownCount::SetTimeUp(int time) {
    Start(time, true);
}

void UILabelTimeUpDownCount::SetTimeDown(int time) {
    Start(time, false);
}

void UILabelTimeUpDownCount::Start(int time, bool up) {
    // Only the starting second is stored and the text is worked out from the current one, so
    // missed frames do not make the clock drift.
    startTime = GameData::GetCurrentSecond();
    countTime = time;
    isUp = up;
    isRun = true;
}

void UILabelTimeUpDownCount::OnUpdate() {
    if (!isRun) return;
    updateTime += Clock::Delta();
    if (updateTime < kRefresh) return;
    updateTime = 0;
    const int now = GameData::GetCurrentSecond();
    // Counting up, time is what the clock starts from: 30 set 12 seconds ago shows 42. Counting
    // down, the same numbers leave 18.
    int s = now + countTime - startTime;
    if (!isUp) {
        const int r = countTime + startTime - now;
        s = std::max(r, 0);
        if (r <= 0 && timeFunc) {
            // Taken out before the call, so it runs once even though the count stays at zero, and
            // a function registered by the callback itself is kept.
            const auto done = std::exchange(timeFunc, nullptr);
            done();
        }
    }
    if (label) label->SetText(tipStr + TextOf(s));
}

std::string UILabelTimeUpDownCount::TextOf(int s) const {
    // Minutes count the one under way: 59 seconds read as 1 and 60 as 2. A maxNum of 0 means no
    // cap, and the cap does not touch the full clock below.
    if (bOnlyMinute) s = s / 60 + 1;
    if (bOnlyMinute || bOnlySecond) return std::to_string(maxNum > 0 ? std::min(s, maxNum) : s);
    if (s <= 0) return "00:00:00";
    // 3725 gives "01:02:05"; each test asks whether that part has a single digit.
    return TwoDigits(s / 3600, s < 36000) + ":" + TwoDigits(s % 3600 / 60, s % 3600 < 600) + ":" +
           TwoDigits(s % 60, s % 60 < 10);
}

void LabelWaveEffectMono::Describe(Schema& schema) {
    schema.Add("label", &LabelWaveEffectMono::label)
        .Add("freq", &LabelWaveEffectMono::freq)
        .Add("phase", &LabelWaveEffectMono::phase)
        .Add("amplitude", &LabelWaveEffectMono::amplitude)
        .Add("basey", &LabelWaveEffectMono::basey)
        .Add("speed", &LabelWaveEffectMono::speed);
}

void LabelWaveEffectMono::OnCreate() {
    SetText(kWaveText);
}

// Each letter stands where the letters before it end, measured as soon as its text is set.
void LabelWaveEffectMono::SetText(const std::string& text) {
    if (!label) return;
    Owner().DestroyChildren();
    childList.clear();
    float x = 0;
    for (const char32_t character : DecodeUtf8(text)) {
        Node& letter = label->Owner().Clone(Owner());
        letter.SetScale(1);
        LabelWidget& shown = letter.Get<LabelWidget>();
        shown.SetText(EncodeUtf8(std::u32string(1, character)));
        letter.SetPosition({x, 0});
        x += shown.Width();
        childList.emplace_back(letter);
    }
}

void LabelWaveEffectMono::OnUpdate() {
    phase += Clock::Delta() * speed;
    for (const Ref<Node>& letter : childList) {
        if (!letter) continue;
        const float x = letter->Position().x;
        // Height depends on the letter's x, so neighbours differ in phase and the wave travels as
        // phase grows; x stays as SetText laid it out.
        letter->SetPosition({x, basey + amplitude * std::sin(x * freq + phase)});
    }
}

// The shadow takes every setting of the label that a copy would take, then its own colour and a lower depth.
void ShadowLabelEffect::OnStart() {
    parentLabel = OwnLabel(*this);
    if (!parentLabel) return;
    Node& shadow = Node::Create("shadow", Owner());
    shadow.SetPosition({0, offsetY});
    LabelWidget& copy = shadow.Add<LabelWidget>();
    const NodeCopier copier;
    for (const Setting& setting : registered_type<LabelWidget>->schema.Settings()) {
        if (setting.copy) setting.copy(*parentLabel, copy, copier);
    }
    // These come after the loop so that no copied setting overwrites them.
    copy.SetFontSize(parentLabel->FontSize());
    copy.SetColor(shadowColor);
    copy.SetDepth(parentLabel->Depth() - 1);
    ShadowLabel = copy;
    // Holds the two labels and not this component, and tests both, since either may be gone when
    // the text next changes.
    parentLabel->TextUpdateAction = [parent = parentLabel, shadow_label = ShadowLabel] {
        if (parent && shadow_label) shadow_label->SetText(parent->Text());
    };
}

}  // namespace foothill
