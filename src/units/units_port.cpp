/*
 * Keeps a bare pointer to the port in use and falls back to a static idle one while it is null.
 */
#include "units/units_port.h"

namespace foothill {
namespace {

UnitsPort* current = nullptr;

}  // namespace

UnitsPort& UnitsPort::Current() {
    static UnitsPort idle;
    return current ? *current : idle;
}

void UnitsPort::Set(UnitsPort* port) {
    current = port;
}

}  // namespace foothill
