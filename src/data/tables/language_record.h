// The record of a text.
#pragma once

#include "data/tables/record.h"

namespace foothill {

// One text in all seven languages.
struct LanguageConfig : Record<"LanguageConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, cn);  // Simplified Chinese
    FIELD(3, std::string, en);
    FIELD(4, std::string, cn_hk);  // Traditional Chinese
    FIELD(5, std::string, jp);
    FIELD(6, std::string, kr);
    FIELD(7, std::string, de);
    FIELD(8, std::string, fr);
};
using LanguageConfigTable = ConfigTable<LanguageConfig>;

}  // namespace foothill
