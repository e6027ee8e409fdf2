#include "screens/more/redeem_codes.h"

// A build may give its own three codes; these are the ones it has otherwise.
#ifndef FOOTHILL_REDEEM_CODE_1
#define FOOTHILL_REDEEM_CODE_1 "HARVEST"
#endif
#ifndef FOOTHILL_REDEEM_CODE_2
#define FOOTHILL_REDEEM_CODE_2 "MEADOWS"
#endif
#ifndef FOOTHILL_REDEEM_CODE_3
#define FOOTHILL_REDEEM_CODE_3 "LANTERN"
#endif

namespace foothill {

const std::array<std::string_view, RedeemCodes::kCount>& RedeemCodes::Accepted() {
    static constexpr std::array<std::string_view, kCount> kCodes = {FOOTHILL_REDEEM_CODE_1, FOOTHILL_REDEEM_CODE_2,
                                                                    FOOTHILL_REDEEM_CODE_3};
    return kCodes;
}

}  // namespace foothill
