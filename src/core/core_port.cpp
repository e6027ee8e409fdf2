/*
 * Keeps one pointer to the current port without owning it, so an installed port must outlive its
 * use; installing null selects one that does nothing.
 */
#include "core/core_port.h"

namespace foothill {
namespace {

CorePort*& Installed() {
    static CorePort nothing;
    static CorePort* port = &nothing;
    return port;
}

}  // namespace

CorePort& CorePort::Current() {
    return *Installed();
}

void CorePort::Install(CorePort* port) {
    static CorePort nothing;
    Installed() = port ? port : &nothing;
}

}  // namespace foothill
