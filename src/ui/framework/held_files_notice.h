// Telling the player of saves that are there but could not be read, and are kept as they are for the rest of the run.
#pragma once

namespace foothill {

// Opens one message for the files held since the last call, naming the folder of the first; nothing when none is new.
void TellOfHeldFiles();

}  // namespace foothill
