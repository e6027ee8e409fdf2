// The sound device, opened on first use. None on a headless platform or where none can be opened.
#pragma once

namespace foothill::inline engine {

class AudioDevice {
public:
    static bool Available();
};

}  // namespace foothill::inline engine
