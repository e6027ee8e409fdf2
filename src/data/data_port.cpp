/*
 * Holds one port pointer that is never null: installing null selects a port that does nothing.
 * Installed ports are not owned here.
 */
#include "data/data_port.h"

namespace foothill {
namespace {

DataPort*& Installed() {
    static DataPort nothing;
    static DataPort* port = &nothing;
    return port;
}

}  // namespace

DataPort& DataPort::Current() {
    return *Installed();
}

void DataPort::Install(DataPort* port) {
    static DataPort nothing;
    Installed() = port ? port : &nothing;
}

}  // namespace foothill
