// Numbers and words that rise over a unit's head and fade: coloured by kind, larger for a critical hit, jittered,
// and stacked when they come close together.
#pragma once

#include <string>
#include <vector>

#include "engine/base/curve.h"
#include "engine/scene/schema.h"

namespace foothill {

class LabelWidget;

enum class HeadTextColorType : std::int32_t {
    AddHp,
    DecHp,
    DecRage,
    Miss,
    DeBuff,
    IncBuff,
    Gold,
    Mianyi,
    Liuxue,
    ZuZou,
    Zhongdu,
    Ranshao,
    MP,
};

class FloatingTextWidget : public Component {
public:
    static void Describe(Schema& schema);

    static constexpr float kStackWindow = 0.1f;
    static constexpr float kStackFloor = -100;

    // None while the widget is disabled.
    Ref<LabelWidget> Add(const std::string& obj, float stayDuration, HeadTextColorType eColorType, bool Crit);
    Ref<LabelWidget> Add(int obj, float stayDuration, HeadTextColorType eColorType, bool Crit) {
        return Add(std::to_string(obj), stayDuration, eColorType, Crit);
    }
    int Count() const;

    bool bMonster = false;
    Color AddHP{0, 1, 0, 1};
    Color DecHP = Color::Bytes(194, 194, 194);
    Color Miss = Color::Bytes(194, 194, 194);
    Color MPColor{0, 0, 1, 1};
    Color CirtColor = colors::kYellow;
    Color IncBuff = colors::kYellow;
    Color AddGoldColor = colors::kYellow;
    Color DeBuff{1, 0, 0, 1};
    Color LiuxueColor{0, 0, 1, 1};
    Color ZuzouColor{0, 0, 1, 1};
    Color ZhongDuColor{0, 0, 1, 1};
    Color RanshaoColor{0, 0, 1, 1};
    int NormalFontSize = 25;
    int CritFontSize = 26;
    int depth = 0;
    float showOffY = 0;
    float lastshowTextTime = -1;

    // Of the age of a text once its stay is over: rise, sideways drift and fade; of its whole age: its scale.
    Curve offsetCurve{{{0, 0}, {3, 40}}};
    Curve offsetXCurve{{{0, 0}, {3, 40}}};
    Curve alphaCurve{{{1, 1}, {3, 0}}};
    Curve scaleCurve{{{0, 0}, {0.25f, 1}}};
    Curve critScaleCurve{{{0, 0}, {0.25f, 1}}};

private:
    struct Entry {
        float time = 0;
        float stay = 0;
        float offset = 0;
        float offsetX = 0;
        Ref<LabelWidget> label;
        bool Crit = false;
        float curveOffset = 0;
        int randomOffx = 0;
        int randomOffy = 0;
    };

    void OnUpdate() override;
    Entry& Take();
    Color ColourOf(HeadTextColorType type, const LabelWidget& label) const;
    float EndOfMovement() const;

    std::vector<Entry> mList;
    std::vector<Entry> mUnused;
};

}  // namespace foothill
