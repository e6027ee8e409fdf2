// Components that animate a label's text: a counter, a loading text, two clocks, a wave of letters and a shadow.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/schema.h"

namespace foothill {

class LabelWidget;

// Counts the label's number towards `AimNum` by `Speed` a frame. A label that holds no whole number reads as 0.
class UILabelCount : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Add("AimNum", &UILabelCount::AimNum).Add("Speed", &UILabelCount::Speed);
    }

    int AimNum = 0;
    int Speed = 1;
    Ref<LabelWidget> label;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

// "Loading" with up to five dots, ten frames each, then six dots for forty frames.
class UILabelLoadingEffect : public Component {
public:
    static constexpr char kText[] = "Loading.......";

    int index = 0;
    Ref<LabelWidget> label;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

// Minutes and seconds, counting up or down; the last ten seconds of a count down blink red.
class UILabelTimeCount : public Component {
public:
    static constexpr float kRefresh = 0.5f;

    void CountStart();
    void CountStop() { bstart = false; }
    void CountResume() { bstart = true; }
    // Starts at one second more than asked: a count from 10 first shows 00:11.
    void CountDownStart(int num);

    Ref<LabelWidget> label;
    float startTime = 0;
    bool bstart = false;
    int index = 0;
    float updateTime = 5;
    bool bUp = true;
    int downTime = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Refresh();
};

// Hours, minutes and seconds of game time, counting up or down, with a call when a count down reaches zero.
class UILabelTimeUpDownCount : public Component {
public:
    static constexpr float kRefresh = 0.5f;

    void SetTimeUp(int time);
    void SetTimeDown(int time);
    void AddTime(int time) { countTime += time; }
    void SetTipString(std::string tip) { tipStr = std::move(tip); }
    void SetOnlySecond() { bOnlySecond = true; }
    void SetOnlyMinute() { bOnlyMinute = true; }
    void SetMax(int num) { maxNum = num; }
    void RegiserTimeFunc(std::function<void()> func) { timeFunc = std::move(func); }

    int startTime = 0;
    int countTime = 0;
    bool isUp = false;
    bool isRun = false;
    bool bOnlySecond = false;
    bool bOnlyMinute = false;
    std::string tipStr;
    int maxNum = 0;
    Ref<LabelWidget> label;
    float updateTime = 5;
    std::function<void()> timeFunc;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void Start(int time, bool up);
    std::string TextOf(int s) const;
};

// A row of letters that ride a sine wave. Each letter is a copy of `label`, which must lie outside this node, since
// setting a text clears the node's children.
class LabelWaveEffectMono : public Component {
public:
    static void Describe(Schema& schema);

    void SetText(const std::string& text);

    Ref<LabelWidget> label;
    std::vector<Ref<Node>> childList;
    float freq = 1;
    float phase = 1;
    float amplitude = 1;
    float basey = 1;
    float speed = 1;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

// A grey copy of the label just under it, which follows the label's text. An emptied label keeps its old shadow.
class ShadowLabelEffect : public Component {
public:
    static void Describe(Schema& schema) {
        schema.Add("offsetY", &ShadowLabelEffect::offsetY).Add("shadowColor", &ShadowLabelEffect::shadowColor);
    }

    Ref<LabelWidget> ShadowLabel;
    Ref<LabelWidget> parentLabel;
    float offsetY = -3;
    Color shadowColor{0.5f, 0.5f, 0.5f, 1};

private:
    void OnStart() override;
};

}  // namespace foothill
