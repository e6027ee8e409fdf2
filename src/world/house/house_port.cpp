/*
 * Holds a pointer it does not own to the port in use; null selects a shared do-nothing port.
 */
#include "world/house/house_port.h"

namespace foothill {

namespace {

HousePort& DoNothing() {
    static HousePort port;
    return port;
}

HousePort* current = nullptr;

}  // namespace

HousePort& GetHousePort() {
    return current ? *current : DoNothing();
}

void SetHousePort(HousePort* port) {
    current = port;
}

}  // namespace foothill
