// A new town whose heroes are stepped as the game steps them, with the news and the gold offers recorded.
#pragma once

#include <string>
#include <vector>

#include "data/data_port.h"
#include "data/player/fuben_data.h"
#include "data/player/hero_data.h"
#include "engine/platform/clock.h"
#include "units/hero.h"
#include "world/town/town_port.h"
#include "world/town_test.h"

namespace foothill {

// Records the news ticker's and the screens' side of the heroes' life.
class HeroTownPort : public TownPort {
public:
    void OfferBackGold(int gold, int index) override { offers.push_back({gold, index}); }
    bool NewsScrolling() override { return scrolling; }
    void CreateOk(const std::shared_ptr<BuildItem>& /*shop*/, int itemId, int /*slot*/, bool leaving) override {
        sales.push_back({itemId, leaving ? 1 : 0});
    }

    bool scrolling = false;
    std::vector<std::pair<int, int>> offers;
    std::vector<std::pair<int, int>> sales;
};

class NewsPort : public DataPort {
public:
    void AddBroadcastMsg(const std::string& info, bool /*atFront*/) override { news.push_back(info); }
    std::vector<std::string> news;
};

class HeroTownTest : public TownTest {
protected:
    HeroTownTest() {
        SetTownPort(&port);
        DataPort::Install(&news);
        farm.Load();
        Frame();
    }
    ~HeroTownTest() override {
        SetTownPort(nullptr);
        DataPort::Install(nullptr);
    }

    // A frame of the game: the engine, the asset deliveries and timers, then the town's tick.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frame();
            farm.Update();
        }
    }
    void TickSeconds(float seconds) { Tick(static_cast<int>(seconds * Clock::kMaxFramesPerSecond)); }

    // A hero of template 1 standing on a tile, with its model built.
    std::shared_ptr<Hero> Arrive(int column, int row) {
        auto hero = farm.AddHero(1, column, row);
        for (int i = 0; i < 10 && !hero->RootTrans; ++i) Frame();
        return hero;
    }

    std::shared_ptr<BuildItem> Build(int id, int column, int row) {
        farm.AddBuild(id, column, row);
        Frame();
        return farm.GetBuildItemByID(id);
    }

    HeroTownPort port;
    NewsPort news;
};

}  // namespace foothill
