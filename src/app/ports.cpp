#include "app/ports.h"

#include "app/core_wiring.h"
#include "app/data_wiring.h"
#include "app/units_wiring.h"

namespace foothill {

void InstallPorts() {
    static CoreWiring core;
    static DataWiring data;
    static UnitsWiring units;
    CorePort::Install(&core);
    DataPort::Install(&data);
    UnitsPort::Set(&units);
}

}  // namespace foothill
