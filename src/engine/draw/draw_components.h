// Makes the drawing components known to layouts.
#pragma once

namespace foothill::inline engine {

void RegisterDrawComponents();

}  // namespace foothill::inline engine
