// Makes the framework's components known to layouts.
#pragma once

namespace foothill {

void RegisterFrameworkComponents();

}  // namespace foothill
