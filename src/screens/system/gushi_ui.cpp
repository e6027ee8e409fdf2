/*
 * Plays the story one page at a time. Awake shows the first page by calling Next, and each later
 * tap goes through Next as well, which finishes the typing, turns the page or starts the closing
 * fade. `index` counts the pages already shown, so it is one ahead of the page on screen.
 */
#include "screens/system/gushi_ui.h"

#include "data/player/game_data.h"
#include "screens/system/teach_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "widgets/typewriter_widget.h"

namespace foothill {
namespace {

constexpr char kPicturePrefix[] = "m";

// A node without a tween is left as it is.
void Replay(Node& node) {
    if (const auto tween = node.TryGet<Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace

GushiUI::GushiUI()
    : lan{"在遥远的西方，有一片被古老传说笼罩的土地——魔兽山脉，其下隐匿着一个不起眼却充满勇气与希望的小镇。"
          "因为这里是无数勇者武器诞生的摇篮，为过往勇者提供补给和服务， “苍岩小镇”。",
          "自古以来，魔兽山脉便是魔兽与宝藏的栖息地，同时也是一个周期性灾难的源头。每隔百年，深渊中的魔王便会挣脱封印，"
          "带着无尽的愤怒与毁灭之力重返人间，所到之处，生灵涂炭，文明凋零。",
          "人类为了生存，不得不踏上艰难的征途，寻找并击杀这位不死的魔王。而今，时间的沙漏再次翻转，预示着第100次魔王复"
          "活的"
          "临近，这次，似乎比以往任何一次都更加凶险莫测。",
          "面对这前所未有的危机，各大种族团结一心，为了拯救家园，共同踏上了前往魔兽山脉深处的征途。他们将面对前所未有的"
          "挑战，"
          "解开古老的谜题，击败强大的魔兽，最终直面那即将复苏的魔王。",
          "苍岩小镇，在这一刻成为了希望与勇气的灯塔，而你作为新任的镇长，肩上承载的不仅是小镇的安宁与繁荣，更是整个人类"
          "命运"
          "的希望之光。你深知，这将是一场前所未有的挑战，但你也同样坚信，只要人类团结一心，就没有什么是不可能的。"} {}

void GushiUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::GushiUI);
}

void GushiUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/next", &GushiUI::Next);
    OnPress("info/next", &GushiUI::Press);
    index = 0;
    typingAtPress = false;
    map = Find<Sprite>("info/map");
    label = Find<LabelWidget>("info/Label");
    writeEff = Find<TypewriterWidget>("info/Label");
    Next();
}

// The click comes when the finger lifts, which may be after the page's last letters were typed: a tap that went
// down on a page still typing only finishes it, whatever the page did while the finger was held.
void GushiUI::Press(Node& /*go*/, bool pressed) {
    if (pressed) typingAtPress = writeEff->IsTyping();
}

// At index 0 the first page is shown whatever the typewriter reports. After that a tap during
// typing completes the text, and a tap on a finished page shows the next one, or fades out once
// index has reached 5.
void GushiUI::Next() {
    const bool typing = writeEff->IsTyping() || typingAtPress;
    typingAtPress = false;
    if (typing && index != 0) {
        writeEff->Finish();
    } else if (!typing && index >= kPageCount) {
        FadeOut();
    } else {
        ShowPage();
    }
}

void GushiUI::ShowPage() {
    // Pictures are numbered from 1: index 0 shows "m1".
    map->SetSprite(kPicturePrefix + std::to_string(index + 1));
    Replay(map->Owner());
    label->SetText(lan[index]);
    writeEff->SetFullText(lan[index]);
    writeEff->ResetToBeginning();
    ++index;
}

void GushiUI::FadeOut() {
    // Hiding the button first keeps further taps from starting a second fade.
    SetShown("info/next", false);
    Replay(Child("info/mask"));
    RunOnceAfter(kCloseDelay, [this] { End(); });
}

void GushiUI::End() {
    // The panel may have been closed during the 1.2 second delay.
    if (!gameObject) return;
    label->Owner().SetActive(false);
    map->Owner().SetActive(false);
    CloseUI();
    // Watching the story again later ends here; only a player who had not been told it goes on to
    // the tutorial.
    if (GameData::Instance().TeachIndex != GameData::kStoryNotTold) return;
    TeachUI::Instance().Open();
    GameData::Instance().TeachIndex = GameData::kTutorialRunning;
}

}  // namespace foothill
