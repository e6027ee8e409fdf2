/*
 * Holds the current port in a pointer that is never null, so callers need no check.
 */
#include "widgets/widget_port.h"

namespace foothill {
namespace {

WidgetPort silent_port;
WidgetPort* current_port = &silent_port;

}  // namespace

WidgetPort& WidgetPort::Current() {
    return *current_port;
}

void WidgetPort::Set(WidgetPort* port) {
    current_port = port ? port : &silent_port;
}

}  // namespace foothill
