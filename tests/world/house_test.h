// A headless house: the tables, a new game, the map root that the house controller finds by name, and a HUD that
// records what the house asks of it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/player/fish_tank_data.h"
#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "ui/framework/framework_test.h"
#include "units/player.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/house/house_map_manager.h"
#include "world/house/house_port.h"

namespace foothill {

// Stands in for the HUD. Calls that open or close something are logged in order, so tests look at
// calls.back() for the latest one, while buttons, tip and coins keep just the last value set.
class RecordingHouseHud : public HousePort {
public:
    void ShowHud() override { calls.push_back("ShowHud"); }
    void CloseHud() override { calls.push_back("CloseHud"); }
    void SetHudongBtn(bool show) override { hudong = show; }
    void SetYugangBtn(bool show) override { yugang = show; }
    void SetDelBtn(bool show) override { del = show; }
    void UpdateBianjiTip(int type) override { tip = type; }
    void OpenHudong() override { calls.push_back("OpenHudong"); }
    // Hands out the shared record itself, so a test sees what the house writes into it. It stays
    // null until a test sets editing, and a tank added then has no record.
    std::shared_ptr<FishTankData> EditorTank() override { return editing; }
    void OpenTankEditor(const std::shared_ptr<FishTankData>& tank) override { edited.push_back(tank); }
    void ShowAddGoldEff(int coins) override { this->coins = coins; }
    void OpenTownHud() override { calls.push_back("OpenTownHud"); }

    std::vector<std::string> calls;
    bool hudong = false;
    bool yugang = false;
    bool del = false;
    int tip = -1;
    int coins = 0;
    std::shared_ptr<FishTankData> editing;
    std::vector<std::shared_ptr<FishTankData>> edited;
};

// Sets up the texts, the game data and the map nodes before a test enters a house. The house and
// the map are singletons that outlive the fixture, so only the HUD is new for each test.
class HouseTest : public FrameworkTest {
protected:
    HouseTest() {
        LoadTexts();
        GameData::Instance().Init();
        Build(R"(<node name="MapRoot"><node name="map">
            <node name="ground"/><node name="info"><Panel depth="-8"/></node>
            <node name="buymapitem"/><node name="unit"><Panel depth="-5"/></node>
            <node name="model"/><node name="mine" active="0"/>
        </node></node>)");
        SetHousePort(&hud);
    }
    // The port points to a member of this fixture, so it is withdrawn before that member is
    // destroyed.
    ~HouseTest() override { SetHousePort(nullptr); }

    void Enter(int id) {
        // Init reads the house to enter from GameData, so the ID is set first. A house without a
        // row ends up as the fallback, so HouseID can differ from the ID given.
        GameData::Instance().HouseLogicID = id;
        house.Init();
        Frame(3);
    }
    // Leaves as the HUD's return home does, and waits until the house is cleared.
    void Leave() {
        house.BackFarm();
        // The house is cleared some time after BackFarm returns. Checking sooner could still find
        // the old pieces.
        Seconds(0.6F);
    }

    std::string HouseFile() const { return house.FilePath(); }
    void WriteHouseFile(std::string_view bytes) const {
        // The folder may not exist yet when no save has been made, so it is created before the
        // bytes are written.
        std::filesystem::create_directories(std::filesystem::path(HouseFile()).parent_path());
        ReplaceWholeFile(HouseFile(), bytes);
    }

    // A tank record as the editor hands it over.
    static std::shared_ptr<FishTankData> Tank(int id, std::vector<int> fish, int decorations = 0) {
        auto tank = std::make_shared<FishTankData>();
        tank->ID = id;
        tank->w1 = 4;
        tank->w2 = 2;
        tank->w3 = 5;
        for (int i = 0; i < decorations; ++i) {
            // Decorations differ in all but the last value: the first is {10, 1, -20, -30}, the
            // second {11, 2, -10, -30}.
            tank->ZSList.push_back(std::make_shared<FishTankItem>(FishTankItem{10 + i, 1 + i, -20 + 10 * i, -30}));
        }
        // Fish count from 2001, which keeps their numbers apart from those of the decorations,
        // which start at 10.
        int uid = 2000;
        for (const int id : fish)
            tank->fishList.push_back(std::make_shared<FishTankItem>(FishTankItem{++uid, id, 0, 0}));
        return tank;
    }

    // Returns the first match in list order, or null if there is none. With several pieces of one
    // ID, the one nearest the front is found.
    std::shared_ptr<HouseBuildItem> Piece(int id) const {
        for (const auto& piece : house.BuildList) {
            if (piece->ID == id) return piece;
        }
        return nullptr;
    }
    Vec3 Avatar() const { return house.myPlayer->Position(); }

    RecordingHouseHud hud;
    HouseLogic& house = HouseLogic::Instance();
    HouseMapManager& map = HouseMapManager::Instance();
};

}  // namespace foothill
