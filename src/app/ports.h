// Puts the game's own answers behind the ports through which the lower layers reach the higher ones.
#pragma once

namespace foothill {

// For the rest of the run; calling it again changes nothing.
void InstallPorts();
// Back to the neutral answers that a run has before it installs the ports.
void UninstallPorts();

}  // namespace foothill
