// The town's screens on the headless engine, with their real layouts, a town and a core that record what is asked
// of them, and a player a little way into the game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/core_port.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_msg.h"
#include "data/player/task_manager.h"
#include "screens/town/main_ui.h"
#include "screens/town/open_gift_ui.h"
#include "screens/town/top_menu_ui.h"
#include "screens/town/town_components.h"
#include "ui/framework/framework_test.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/ui_logic_manager.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {

// Records the calls to the town, in order, and plays the town's state.
class RecordingTown : public TownMap {
public:
    void Init() override { calls.push_back("Init"); }
    void Tick() override { ++ticks; }
    EFarmState FarmState() override { return state; }
    void ChangeState(EFarmState next) override {
        calls.push_back("ChangeState " + std::to_string(static_cast<int>(next)));
        state = next;
    }
    // The town's save takes the player file with it.
    void Save() override {
        calls.push_back("Save");
        GameData::Instance().Save();
    }
    void BianjiEnd() override {
        calls.push_back("BianjiEnd");
        state = EFarmState_normal;
    }
    void CheckBackGold(int backtime) override { calls.push_back("CheckBackGold " + std::to_string(backtime)); }
    bool ReadyIconsPulse() override { return pulse; }
    void StopReadyIconsPulse() override { pulse = false; }
    void SetCameraSize(float size) override { calls.push_back("SetCameraSize " + std::to_string(int(size))); }
    void ReSetNormalSize() override { calls.push_back("ReSetNormalSize"); }
    void BackFromMine() override { calls.push_back("BackFromMine"); }

    EFarmState state = EFarmState_normal;
    int ticks = 0;
    bool pulse = false;
    std::vector<std::string> calls;
};

// The town level, as the application answers it.
class TownLevelCore : public CorePort {
public:
    int TownLevel() override { return FarmData::Instance().Level; }
};

template <class Logic>
UILogicBase& TownLogic() {
    return Logic::Instance();
}

class TownScreenTest : public FrameworkTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::MessageBoxUI, &TownLogic<MessageBoxUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::OpenGiftUI, &TownLogic<OpenGiftUI>},
    };

    TownScreenTest() {
        RegisterTownScreenComponents();
        UILogicManager::SetEntries(kEntries);
        LoadTexts();
        TownMap::Replace(&town);
        CorePort::Install(&core);
        GameData::Instance().Init();
        GameData::Instance().TeachIndex = GameData::kTutorialDone;
    }
    ~TownScreenTest() override {
        TownMap::Replace(nullptr);
        CorePort::Install(nullptr);
    }

    // The HUD and the top bar, built.
    void OpenTown() {
        MainUI::Open();
        Frame(3);
        ASSERT_TRUE(Panel("MainUI"));
        ASSERT_TRUE(Panel("TopMenuUI"));
    }

    std::string Text(std::string_view panel, std::string_view path) const {
        return Panel(panel)->Get<LabelWidget>(path).Text();
    }
    bool Shown(std::string_view panel, std::string_view path) const { return Panel(panel)->Child(path).IsActive(); }
    std::string SpriteOf(std::string_view panel, std::string_view path) const {
        return Panel(panel)->Get<Sprite>(path).SpriteName();
    }
    static int Gold() { return GameData::Instance().GetGold(); }

    RecordingTown town;
    TownLevelCore core;
};

}  // namespace foothill
