// A headless town: the tables, a new game, and the map root that the town controller finds by name.
#pragma once

#include <filesystem>
#include <limits>

#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "ui/framework/framework_test.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

class TownTest : public FrameworkTest {
protected:
    TownTest() {
        LoadTexts();
        GameData::Instance().Init();
        Build(R"(<node name="MapRoot"><node name="map">
            <node name="info"><Panel depth="-8"/></node>
            <node name="unit"><Panel depth="-5"/></node>
            <node name="select"><node name="b"><Panel/></node></node>
            <node name="newmapselect"/><node name="model"/>
            <node name="curve"><TweenScale from="0" to="1" curve="back" enabled="0"/></node>
            <node name="buymapitem"><node name="item"><node name="gold"><Label/></node></node></node>
        </node></node>)");
    }

    // No hero arrives: one arrival is always due, and its wait never ends.
    void StopArrivals() {
        farm.AddHeroNum = 1;
        farm.AddHeroTime = std::numeric_limits<float>::infinity();
    }

    std::string TownFile() const { return farm.FilePath(); }
    bool HasTownFile() const { return std::filesystem::exists(TownFile()); }
    void WriteTownFile(std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(TownFile()).parent_path());
        ReplaceWholeFile(TownFile(), bytes);
    }

    FarmLogic& farm = FarmLogic::Instance();
    MapManager& map = MapManager::Instance();
};

}  // namespace foothill
