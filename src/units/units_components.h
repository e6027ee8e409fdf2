// Makes the units' components known to layouts and models.
#pragma once

namespace foothill {

void RegisterUnitComponents();

}  // namespace foothill
