// Makes every component that a layout, model, effect or scene may carry known by its name.
#pragma once

namespace foothill {

void RegisterComponents();

}  // namespace foothill
