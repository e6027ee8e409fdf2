// The screens that a panel binds to by its name: each registered screen adds its entry here.
#pragma once

namespace foothill {

void RegisterScreens();

}  // namespace foothill
