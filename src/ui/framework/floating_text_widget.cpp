/*
 * Shows short texts over a unit, moving each by curves and recycling its label afterwards. Add
 * takes an entry from Take, styles it, and sets its offset from the last text if that came just
 * before. OnUpdate then places, fades and scales the live entries, and moves finished ones from
 * `mList` to `mUnused`, where Take finds them again. The stacking state, `showOffY` and
 * `lastshowTextTime`, is shared by all texts of the widget.
 */
#include "ui/framework/floating_text_widget.h"

#include <algorithm>

#include "core/battle_funcion.h"
#include "engine/platform/clock.h"
#include "widgets/label_widget.h"

namespace foothill {

namespace {

constexpr Vec2 kTextSize{300, 50};
constexpr int kNewJitter = 10;
constexpr int kReusedJitter = 5;
constexpr float kCritOutline = 2;
constexpr float kOutline = 1;
constexpr float kCritDrop = 5;

}  // namespace

void FloatingTextWidget::Describe(Schema& schema) {
    schema.Add("bMonster", &FloatingTextWidget::bMonster)
        .Add("AddHP", &FloatingTextWidget::AddHP)
        .Add("DecHP", &FloatingTextWidget::DecHP)
        .Add("Miss", &FloatingTextWidget::Miss)
        .Add("MPColor", &FloatingTextWidget::MPColor)
        .Add("CirtColor", &FloatingTextWidget::CirtColor)
        .Add("IncBuff", &FloatingTextWidget::IncBuff)
        .Add("AddGoldColor", &FloatingTextWidget::AddGoldColor)
        .Add("DeBuff", &FloatingTextWidget::DeBuff)
        .Add("LiuxueColor", &FloatingTextWidget::LiuxueColor)
        .Add("ZuzouColor", &FloatingTextWidget::ZuzouColor)
        .Add("ZhongDuColor", &FloatingTextWidget::ZhongDuColor)
        .Add("RanshaoColor", &FloatingTextWidget::RanshaoColor)
        .Add("NormalFontSize", &FloatingTextWidget::NormalFontSize)
        .Add("CritFontSize", &FloatingTextWidget::CritFontSize)
        .Add("offsetCurve", &FloatingTextWidget::offsetCurve)
        .Add("offsetXCurve", &FloatingTextWidget::offsetXCurve)
        .Add("alphaCurve", &FloatingTextWidget::alphaCurve)
        .Add("scaleCurve", &FloatingTextWidget::scaleCurve)
        .Add("critScaleCurve", &FloatingTextWidget::critScaleCurve);
}

int FloatingTextWidget::Count() const {
    return static_cast<int>(mList.size());
}

// A recycled text draws its jitter from a narrower range than a new one.
FloatingTextWidget::Entry& FloatingTextWidget::Take() {
    Entry entry;
    int spread = kNewJitter;
    if (!mUnused.empty()) {
        entry = mUnused.back();
        mUnused.pop_back();
        spread = kReusedJitter;
    }
    // Reached for a new entry, and also for a recycled one whose label has been destroyed in the
    // meantime.
    if (!entry.label) {
        Node& text = Node::Create("text", Owner());
        entry.label = text.Add<LabelWidget>();
    }
    entry.randomOffx = BattleFuncion::GetRandom(-spread, spread);
    entry.randomOffy = BattleFuncion::GetRandom(-kReusedJitter, kReusedJitter);
    entry.label->Owner().Show();
    mList.push_back(entry);
    // The reference holds only until `mList` next grows, shrinks or is sorted.
    return mList.back();
}

Color FloatingTextWidget::ColourOf(HeadTextColorType type, const LabelWidget& label) const {
    switch (type) {
        case HeadTextColorType::AddHp:
            return AddHP;
        case HeadTextColorType::DecHp:
            return DecHP;
        case HeadTextColorType::Miss:
        case HeadTextColorType::Mianyi:
            return Miss;
        case HeadTextColorType::DeBuff:
            return DeBuff;
        case HeadTextColorType::IncBuff:
            return IncBuff;
        case HeadTextColorType::Gold:
            return AddGoldColor;
        case HeadTextColorType::Liuxue:
            return LiuxueColor;
        case HeadTextColorType::ZuZou:
            return ZuzouColor;
        case HeadTextColorType::Zhongdu:
            return ZhongDuColor;
        case HeadTextColorType::Ranshao:
            return RanshaoColor;
        case HeadTextColorType::MP:
            return MPColor;
        // This kind has no colour of its own: the label keeps the one it has, which on a recycled
        // label is left from its last use.
        case HeadTextColorType::DecRage:
            break;
    }
    return label.GetColor();
}

Ref<LabelWidget> FloatingTextWidget::Add(const std::string& obj, float stayDuration, HeadTextColorType eColorType,
                                         bool Crit) {
    if (!IsEnabled()) return nullptr;
    const float now = Clock::Time();
    Entry& entry = Take();
    entry.time = now;
    entry.stay = stayDuration;
    entry.Crit = Crit;
    // Kept apart from `entry`, since after the sort that reference may name another text's slot;
    // the label is what finds the entry again.
    Ref<LabelWidget> made = entry.label;
    LabelWidget& label = *made;
    label.SetColor(ColourOf(eColorType, label));
    label.SetOutline(Crit ? kCritOutline : kOutline, colors::kBlack);
    label.SetSize(kTextSize);
    label.SetText(obj);
    label.SetFontSize(static_cast<float>(Crit ? CritFontSize : NormalFontSize));
    // Comes after the colour by kind, so a critical hit has the same colour whatever its kind.
    if (Crit) label.SetColor(CirtColor);
    // Newest first; texts added at the same time keep the order they were in.
    std::ranges::stable_sort(mList, std::greater<>{}, &Entry::time);
    Entry& added = *std::ranges::find(mList, made, &Entry::label);
    if (now - lastshowTextTime > kStackWindow) {
        added.offset = 0;
        showOffY = 0;
    } else {
        // Each text within the window sits one normal line below the last, even when it is
        // critical. At font size 25 the offsets run 0, -26, -52, -78; the next, -104, is under the
        // floor and starts again at 0. A critical text drops 5 more, so a second one would be at
        // -31.
        float offset = showOffY - static_cast<float>(NormalFontSize + 1);
        if (Crit) offset -= kCritDrop;
        if (offset < kStackFloor) offset = 0;
        added.offset = offset;
        showOffY = offset;
    }
    lastshowTextTime = now;
    label.SetDepth(depth++);
    return made;
}

float FloatingTextWidget::EndOfMovement() const {
    // The scale curves don't count, so a scale curve that runs longer is cut off when the text is
    // retired.
    return std::max({offsetCurve.EndTime(), offsetXCurve.EndTime(), alphaCurve.EndTime()});
}

void FloatingTextWidget::OnUpdate() {
    const float now = Clock::Time();
    const float end = EndOfMovement();
    // Runs from the back, so erasing an entry doesn't shift those still to be visited.
    for (std::size_t i = mList.size(); i-- > 0;) {
        Entry& entry = mList[i];
        if (!entry.label) {
            mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const float age = now - entry.time;
        // Negative while the text is still in its stay. With a stay of 1 and the default curves,
        // which end at 3, the text is retired once its age passes 4.
        const float moving = age - entry.stay;
        entry.curveOffset = offsetCurve.Evaluate(moving);
        entry.offsetX = offsetXCurve.Evaluate(moving);
        Node& text = entry.label->Owner();
        text.SetAlpha(alphaCurve.Evaluate(moving));
        text.SetScale((entry.Crit ? critScaleCurve : scaleCurve).Evaluate(age));
        const float sideways = entry.offsetX + static_cast<float>(entry.randomOffx);
        // Drift and jitter are mirrored for a unit that is not a monster, so the two sides drift
        // apart in opposite directions.
        text.SetPosition(
            {bMonster ? sideways : -sideways, entry.offset + static_cast<float>(entry.randomOffy) + entry.curveOffset});
        if (moving > end) {
            text.Hide();
            // Copied before the erase, because `entry` refers to the slot being removed.
            mUnused.push_back(entry);
            mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace foothill
