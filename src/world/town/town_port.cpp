/*
 * Keeps the port in use, which it does not own, and falls back on one that does nothing.
 */
#include "world/town/town_port.h"

namespace foothill {

namespace {

TownPort& DoNothing() {
    static TownPort port;
    return port;
}

TownPort* current = nullptr;

}  // namespace

TownPort& GetTownPort() {
    return current ? *current : DoNothing();
}

void SetTownPort(TownPort* port) {
    current = port;
}

}  // namespace foothill
