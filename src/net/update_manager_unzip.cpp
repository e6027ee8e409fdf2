#include "net/update_manager.h"

namespace foothill {

// The first-run archive is only copied into the data folder; this edition never unpacks it.
void UpdateManager::UnZipResource(bool /*isStringAssets*/) {}

}  // namespace foothill
