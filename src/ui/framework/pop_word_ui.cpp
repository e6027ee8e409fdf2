/*
 * Shows short texts as toasts, cloning a hidden template for each message, and reuses a single
 * line for the hero tip. The Pop calls hand their template to Show, which clones, fills and times
 * the toast, then add their own movement or place. Until Awake has found the templates, Show asks
 * for the panel and returns none, and that text is dropped.
 */
#include "ui/framework/pop_word_ui.h"

#include <utility>

#include "data/language.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/tween.h"

namespace foothill {

namespace {

constexpr char kNormal[] = "word_item";
constexpr char kLevel[] = "word_item2";
constexpr char kTownTip[] = "word_item3";
constexpr char kHeroTip[] = "herotip";
constexpr char kSprite[] = "Sprite";
constexpr char kTownTipSprite[] = "sp";

// Rewinds first, so that a tween which has already run, as on the reused hero line, starts over.
template <class T>
void Replay(Node& node) {
    T& tween = node.Get<T>();
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace

void PopWordUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    itemObj = Child(kNormal);
    itemObj2 = Child(kLevel);
    itemObj3 = Child(kTownTip);
    for (const char* hidden : {kNormal, kLevel, kTownTip, kHeroTip}) SetShown(hidden, false);
}

void PopWordUI::Destroy() {
    itemObj = nullptr;
}

void PopWordUI::Open() {
    PanelManager::Instance().CreateTipPanel(EUILogicType::PopWordUI, nullptr);
}

void PopWordUI::Pop(std::string info, int offy) {
    Pop(std::move(info), colors::kWhite, offy);
}

void PopWordUI::Pop(int lid) {
    Pop(Language::GetLanguage(lid), 0);
}

void PopWordUI::Pop(std::string info, Color color, int offy) {
    const Ref<Node> toast = Show(itemObj, std::move(info), kSprite);
    if (!toast) return;
    // An offset of 20 makes the toast rise from 210 to 510.
    Rise(*toast, kNormalRise + static_cast<float>(offy));
    toast->Get<LabelWidget>().SetColor(color);
}

void PopWordUI::PopLevel(std::string info) {
    if (const Ref<Node> toast = Show(itemObj2, std::move(info), kSprite)) Rise(*toast, kLevelRise);
}

void PopWordUI::PopBattleTip(std::string info) {
    if (const Ref<Node> toast = Show(itemObj3, std::move(info), kTownTipSprite)) {
        // This look gets no Rise: it leaves the origin, where Show put it, for a fixed height.
        toast->SetPosition({0, kTownTipHeight});
    }
}

void PopWordUI::HeroTip(std::string info) {
    if (!gameObject) return;
    Node& line = Child(kHeroTip);
    SetLabelText(line, std::move(info));
    // There is one line for all hero tips, so a new tip replaces the text and restarts the fade.
    Replay<TweenAlpha>(line);
    line.Show();
}

Ref<Node> PopWordUI::Show(const Ref<Node>& templ, std::string info, std::string_view sprite) {
    if (!templ) {
        Open();
        return nullptr;
    }
    Node& toast = templ->Clone(gameObject);
    toast.SetPosition(Vec2(0));
    toast.SetScale(1);
    toast.Show();
    Replay<TweenAlpha>(toast);
    // Two steps for each toast leave a depth for its picture just under its text: the first toast
    // has its text at 12 and its picture at 11, the next 14 and 13.
    depth += 2;
    LabelWidget& label = toast.Get<LabelWidget>();
    label.SetText(std::move(info));
    label.SetDepth(depth);
    toast.DestroyAfter(kLifetime);
    Node& picture = toast.Child(sprite);
    Replay<TweenScale>(picture);
    if (const Ref<Widget> widget = picture.TryGet<Widget>()) widget->SetDepth(depth - 1);
    return toast;
}

void PopWordUI::Rise(Node& toast, float from) {
    TweenPosition& tween = toast.Get<TweenPosition>();
    tween.from = {0, from};
    tween.to = {0, from + kRiseHeight};
    tween.ResetToBeginning();
    tween.PlayForward();
}

}  // namespace foothill
