#include "app/ports.h"

#include "app/core_wiring.h"
#include "app/data_wiring.h"
#include "app/framework_wiring.h"
#include "app/house_wiring.h"
#include "app/mine_wiring.h"
#include "app/town_wiring.h"
#include "app/units_wiring.h"
#include "engine/base/fresh_start.h"
#include "world/town/town_map.h"

namespace foothill {

void InstallPorts() {
    static CoreWiring core;
    static DataWiring data;
    static FrameworkWiring framework;
    static UnitsWiring units;
    static TownWiring town;
    static MineWiring mine;
    static HouseWiring house;
    CorePort::Install(&core);
    DataPort::Install(&data);
    FrameworkPort::Set(&framework);
    UnitsPort::Set(&units);
    SetTownPort(&town);
    // The town answers its screens itself, whatever a stage put in its place before.
    TownMap::Replace(nullptr);
    MinePort::Install(&mine);
    SetHousePort(&house);
}

namespace {

// The neutral answers are those of a new process.
const bool kStartsAfresh = AtEveryFreshStart(UninstallPorts);

}  // namespace

void UninstallPorts() {
    CorePort::Install(nullptr);
    DataPort::Install(nullptr);
    FrameworkPort::Set(nullptr);
    UnitsPort::Set(nullptr);
    SetTownPort(nullptr);
    MinePort::Install(nullptr);
    SetHousePort(nullptr);
}

}  // namespace foothill
