// Where feedback mail goes and the code that grants gold from the feedback form. The build's environment gives
// them; each is empty unless given, and none is ever written to the log.
#pragma once

#include <string>

namespace foothill {

struct FeedbackSettings {
    std::string mailbox;
    std::string server;
    std::string password;
    std::string gmCode;
    // Certificates to trust for the server instead of the system's own.
    std::string certificates;

    // Read afresh on each call, from FOOTHILL_FEEDBACK_MAILBOX, _SERVER, _PASSWORD, _GM_CODE and _CERTIFICATES.
    static FeedbackSettings Current();
};

}  // namespace foothill
