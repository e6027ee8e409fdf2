// Starting a game afresh in a process that has played one before.
#pragma once

#include <cstdint>

namespace foothill {

// What a run keeps from its start for as long as the process lives, put back as a new process has it: the shared
// generator (seeded with `seed`), the player's lists, the expedition and the town's sales counters, which a new game
// leaves as they are, and the tables' texts, which a language chosen before wrote over.
void StartRecordsAfresh(std::uint32_t seed);

}  // namespace foothill
