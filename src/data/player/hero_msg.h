// Now and then a hero who waits in a building speaks up, with a remark, an offer or a gift.
#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "data/list.h"

namespace foothill {

class HeroData;

enum class EHeroMsgType { Remark, TradeOffer, GoldGift };

struct HeroMsgData {
    std::shared_ptr<HeroData> heroData;
    std::string info;
    EHeroMsgType Type = EHeroMsgType::Remark;
};

class HeroMsgMnanger : public Singleton<HeroMsgMnanger> {
public:
    void FirstInit();
    // Once a frame, while the town is in its normal state.
    void Update();

    float MsgCD = 0;  // seconds until the next message
    // Shown and not yet opened, oldest first. The HUD removes the one that is tapped.
    List<std::shared_ptr<HeroMsgData>> HeroMsgList;
};

}  // namespace foothill
