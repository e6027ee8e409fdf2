/*
 * Scrolls queued messages through one label and fills long silences with random hints.
 * AddBroadcastMsg queues a text and NextMsg starts it if nothing is moving; OnUpdate then either
 * scrolls or counts the quiet time. When a text has left the strip, Scroll starts the next one
 * itself, so the queue drains without further calls.
 */
#include "screens/town/ui_broadcast_mono.h"

#include "core/battle_funcion.h"
#include "core/timer.h"
#include "engine/base/fresh_start.h"
#include "engine/scene/schema.h"
#include "screens/town/top_menu_ui.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

// What every ticker shares follows one engine's clock; the first ticker of the next engine starts still.
const bool kStartsAfresh = AtEveryFreshStart([] {
    UIBroadcastMono::bMove = false;
    UIBroadcastMono::MoveEndTime = 0;
});

}  // namespace

const std::array<const char*, 16> UIBroadcastMono::broadcastMsg = {
    "魔兽山脉的怪兽感应到魔王召唤，活动越来越频繁了",
    "击杀魔王方可获得百年平静，不然将文明不再",
    "随着魔王降临，魔兽山脉将有大量宝藏现世",
    "上一世击杀魔王的部队，获得了至高无上的荣誉",
    "多存储食物，防止魔兽来袭",
    "小镇等级越高，吸引来的勇者等级越高",
    "复活药水，关键时刻可救命，有备无患",
    "哥布林长久以来一直是人类的伙伴",
    "未来版本会增加很多内容，敬请期待",
    "不管黑暗有多长,总会有天明的时候，坚持下去",
    "每一个从魔兽山脉归来的人都是勇者，同时致敬那些没有归来的人",
    "想要获得魔兽山脉的宝藏，是需要实力和运气的",
    "想要打开宝箱，需要先打造钥匙",
    "如果您遇到了任何问题，可反馈给开发者",
    "每一个清晨都是新的开始，勇敢追求自己的梦想和目标",
    "点击哥布林，会加快哥布林的干活速度奥",
};

void UIBroadcastMono::Describe(Schema& schema) {
    schema.Add("label", &UIBroadcastMono::label).Add("backing", &UIBroadcastMono::backing);
}

void UIBroadcastMono::AddBroadcastMsg(std::string info, bool btop) {
    if (btop) {
        // A top message goes ahead of the queue but does not interrupt the one now scrolling; of
        // several, the latest comes first.
        msgList.push_front(std::move(info));
    } else {
        msgList.push_back(std::move(info));
    }
    NextMsg();
}

void UIBroadcastMono::NextMsg() {
    if (bMove || msgList.empty() || !label) return;
    label->SetText(msgList.front());
    // Measured after the text is set, because Scroll needs this message's width to know when it is
    // out.
    width = label->TextSize().x;
    msgList.pop_front();
    bMove = true;
    movex = 0;
    label->Owner().SetPosition({startx, 0});
    ShowBacking(true);
}

void UIBroadcastMono::OnUpdate() {
    if (bMove) {
        Scroll();
    } else {
        OfferHint();
    }
    ShowBacking(bMove && label);
}

void UIBroadcastMono::ShowBacking(bool shown) {
    for (const Ref<Node>& node : backing) {
        if (node) node->SetActive(shown);
    }
}

void UIBroadcastMono::Scroll() {
    if (!label) return;
    // Renewed on every scrolling frame, so the quiet time counts from the last movement.
    MoveEndTime = TimeControl::GetTime();
    movex += speed * TimeControl::GetDeltaTime();
    label->Owner().SetPosition({startx - movex, 0});
    // A text 200 wide must pass -350 - 200 = -550; from 350 that is 900 units, or 11.25 seconds at
    // speed 80.
    if (startx - movex >= kLeftEdge - width) return;
    bMove = false;
    label->SetText("");
    NextMsg();
}

void UIBroadcastMono::OfferHint() {
    if (TimeControl::GetTime() - MoveEndTime <= kQuietSeconds) return;
    // Restarted before the draw, so a draw that offers nothing also waits another 30 seconds.
    MoveEndTime = TimeControl::GetTime();
    if (BattleFuncion::GetRandomPCT() > kHintChance) return;
    const int hint = BattleFuncion::GetRandom(0, static_cast<int>(broadcastMsg.size()) - 1);
    TopMenuUI::Instance().AddBroadcastMsg(broadcastMsg.at(static_cast<std::size_t>(hint)), false);
}

}  // namespace foothill
