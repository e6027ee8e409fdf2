/*
 * Gathers the feedback settings from environment variables through one helper that turns an unset
 * variable into an empty string.
 */
#include "screens/system/feedback_settings.h"

#include <cstdlib>

namespace foothill {
namespace {

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    // getenv returns null for an unset name, and a std::string must not be built from null.
    return value ? value : "";
}

}  // namespace

FeedbackSettings FeedbackSettings::Current() {
    return {.mailbox = Setting("FOOTHILL_FEEDBACK_MAILBOX"),
            .server = Setting("FOOTHILL_FEEDBACK_SERVER"),
            .password = Setting("FOOTHILL_FEEDBACK_PASSWORD"),
            .gmCode = Setting("FOOTHILL_FEEDBACK_GM_CODE"),
            .certificates = Setting("FOOTHILL_FEEDBACK_CERTIFICATES")};
}

}  // namespace foothill
