// Makes every widget component known to layouts, by the name and with the settings that layouts use.
#pragma once

namespace foothill {

void RegisterWidgetComponents();

}  // namespace foothill
