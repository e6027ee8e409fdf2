// A headless engine with the components, the timers and the asset deliveries that units rely on.
#pragma once

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "core/asset_manager.h"
#include "core/core_components.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "support/engine_test.h"
#include "ui/framework/framework_components.h"
#include "units/player.h"
#include "units/units_components.h"
#include "units/units_map.h"
#include "widgets/widget_components.h"

namespace foothill {

// The map's unit parent, its ground and what stands on it, as the test sets them; the rest as an empty town has it.
class TestUnitsPort : public UnitsMap {
public:
    Ref<Node> GetUnitParent() override { return unit_parent; }
    Vec3 GetPetPos(int index) override { return trail + Vec3(0, -10.0F * static_cast<float>(index), 0); }
    std::shared_ptr<Player> GetPlayer() override { return player; }
    bool BInScreen(Vec3 /*pixel*/) override { return true; }
    bool BAniCouldReach(int column, int row) override { return !blocked.contains({column, row}); }
    int GetMapInfo(int /*row*/, int /*column*/) override { return 1; }
    void CreateLootItem(int itemId, int count, Vec3 /*drop*/, Vec3 /*attacker*/, bool /*toHero*/) override {
        dropped.insert(dropped.end(), count, itemId);
    }
    std::vector<Vec3> AnimalPositions() override { return animals; }
    std::vector<BuildingSpot> Buildings() override { return buildings; }
    Vec3 GetHomePos() override { return Vec3(0); }
    float PulseScale() override { return 1; }
    void RemoveAnimals(const MapItemBase& /*animal*/) override {}

    Ref<Node> unit_parent;
    std::set<std::pair<int, int>> blocked;
    std::vector<int> dropped;
    std::vector<Vec3> animals;
    std::vector<BuildingSpot> buildings;
    Vec3 trail{0};
    std::shared_ptr<Player> player;
};

class UnitsTest : public EngineTest {
protected:
    UnitsTest() {
        RegisterWidgetComponents();
        RegisterCoreComponents();
        RegisterFrameworkComponents();
        RegisterUnitComponents();
        TimerManager::Instance().Init();
        Node::Create("AppMain");
        port.unit_parent = Node::Create("unit");
        UnitsMap::Replace(&port);
    }
    ~UnitsTest() override { UnitsMap::Replace(nullptr); }

    // A frame as the boot component runs it: the scene, then the asset deliveries, then the timers.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            Frames();
            AssetManager::Instance().Update();
            TimerManager::Instance().OnUpdate();
        }
    }

    // The tables, once for the process.
    void LoadTables() {
        static bool loaded = false;
        if (loaded) return;
        DataManager::Instance().LoadAllData([] { loaded = true; });
        for (int frame = 0; frame < 30 && !loaded; ++frame) Frame();
        ASSERT_TRUE(loaded);
    }

    TestUnitsPort port;
};

}  // namespace foothill
