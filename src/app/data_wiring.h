// The player state's port: what a change of gold, a level or a message tells the screens and asks of the town.
#pragma once

#include "data/data_port.h"

namespace foothill {

// Operations whose screen or map is not yet part of the game keep the port's own neutral answer.
class DataWiring : public DataPort {
public:
    void PopLevel(const std::string& info) override;
};

}  // namespace foothill
