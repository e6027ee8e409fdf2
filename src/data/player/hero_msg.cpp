/*
 * Counts down and, when the time is up, lets one randomly chosen waiting hero raise a message: a
 * remark, a trade offer or a gift of gold. FirstInit sets the first countdown and empties the
 * list; after that, repeated calls of Update do the rest. Each message is one shared object, kept
 * in HeroMsgList and handed to the DataPort.
 */
#include "data/player/hero_msg.h"

#include <array>

#include "core/battle_funcion.h"
#include "data/data_port.h"
#include "engine/platform/clock.h"

namespace foothill {
namespace {

constexpr std::array ranSay{
    "和魔兽战斗让我们的武器损坏了不少，我们需要高级的武器了",
    "我们需要更多的药水来提高战斗的生存能力，减少不必要的牺牲",
    "在山脉深处我发现一个大宝箱，可惜没能带回来",
    "提高小镇等级才能吸引，高等级的勇者到来",
    "晶石制作的武器，对魔兽的伤害极大",
    "传说锻造炉可以提炼矿石，提炼后制作的武器更锋利",
    "我们需要远程输出伙伴的加入，不然前排的压力太大了",
    "我抵挡住了魔兽的致命一击，幸运的活了下来",
};
constexpr char kTradeOffer[] = "我这里有一些物资交易，看下需要吗？";
constexpr char kGoldGift[] = "为了小镇的繁荣，我捐赠一些金币";
constexpr int kMostWaiting = 3;

int R(int a, int b) {
    return BattleFuncion::GetRandom(a, b);
}

}  // namespace

void HeroMsgMnanger::FirstInit() {
    MsgCD = static_cast<float>(R(100, 150));
    HeroMsgList.clear();
}

// The countdown pauses while three bubbles wait.
void HeroMsgMnanger::Update() {
    if (HeroMsgList.Count() >= kMostWaiting) return;
    MsgCD -= Clock::Delta();
    if (MsgCD >= 0) return;
    const std::vector<std::shared_ptr<HeroData>> waiting = DataPort::Current().WaitingHeroes();
    // The long pause is drawn even when nobody waits; the shorter one then replaces it, so the
    // next try comes sooner.
    MsgCD = static_cast<float>(R(180, 300));
    if (waiting.empty()) {
        MsgCD = static_cast<float>(R(10, 60));
        return;
    }
    auto message = std::make_shared<HeroMsgData>();
    message->heroData = waiting.at(static_cast<std::size_t>(R(0, static_cast<int>(waiting.size()) - 1)));
    const int roll = BattleFuncion::GetRandomPCT();
    // Up to 24 is a remark, 25 to 69 a trade offer, and from 70 on a gift.
    if (roll <= 24) {
        message->Type = EHeroMsgType::Remark;
        message->info = ranSay.at(static_cast<std::size_t>(R(0, static_cast<int>(ranSay.size()) - 1)));
    } else if (roll <= 69) {
        message->Type = EHeroMsgType::TradeOffer;
        message->info = kTradeOffer;
    } else {
        message->Type = EHeroMsgType::GoldGift;
        message->info = kGoldGift;
    }
    HeroMsgList.push_back(message);
    DataPort::Current().AddHeroMsg(message);
}

}  // namespace foothill
