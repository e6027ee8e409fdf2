/*
 * Keeps one pointer to the port in use, which starts at a port that does nothing and is never
 * null.
 */
#include "screens/system/screens_port.h"

namespace foothill {
namespace {

ScreensPort& Nothing() {
    static ScreensPort nothing;
    return nothing;
}

ScreensPort*& Installed() {
    static ScreensPort* port = &Nothing();
    return port;
}

}  // namespace

ScreensPort& ScreensPort::Current() {
    return *Installed();
}

void ScreensPort::Set(ScreensPort* port) {
    Installed() = port ? port : &Nothing();
}

}  // namespace foothill
