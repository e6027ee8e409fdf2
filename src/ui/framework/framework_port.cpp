/*
 * Falls back to a do-nothing port while none is set, so callers need no null check.
 */
#include "ui/framework/framework_port.h"

namespace foothill {

namespace {

FrameworkPort* current = nullptr;

}  // namespace

FrameworkPort& FrameworkPort::Current() {
    static FrameworkPort idle;
    return current ? *current : idle;
}

void FrameworkPort::Set(FrameworkPort* port) {
    current = port;
}

}  // namespace foothill
