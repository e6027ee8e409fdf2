// Makes the framework's components known to layouts, and puts its rules for the widgets in force.
#pragma once

namespace foothill {

void RegisterFrameworkComponents();

}  // namespace foothill
