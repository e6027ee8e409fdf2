/*
 * Asks fontconfig for one family in the wanted weight and returns the file of the best match,
 * refusing a substitute from another family.
 */
#include "engine/assets/font_file.h"

#include <memory>
#include <stdexcept>
#include <string_view>

#include <fontconfig/fontconfig.h>

namespace foothill::inline engine {
namespace {

constexpr char kFamily[] = "Noto Sans CJK SC";

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

// The text belongs to the pattern and is valid only as long as it. A missing property gives an
// empty string.
const char* Text(FcPattern* pattern, const char* property) {
    FcChar8* value = nullptr;
    return FcPatternGetString(pattern, property, 0, &value) == FcResultMatch ? reinterpret_cast<const char*>(value)
                                                                             : "";
}

}  // namespace

// Fontconfig always answers with some font, so the family of the answer is checked.
std::filesystem::path FindFontFile(bool bold) {
    const Pattern wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Matching needs both substitutions first: the configuration's rules, then defaults for
    // whatever the request left open.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const Pattern found(FcFontMatch(nullptr, wanted.get(), &result));
    // Only the start is compared, so a regional sibling such as "Noto Sans CJK JP" passes.
    if (!found || !std::string_view(Text(found.get(), FC_FAMILY)).starts_with("Noto Sans CJK")) {
        throw std::runtime_error("the font Noto Sans CJK is not installed (Debian package fonts-noto-cjk)");
    }
    return Text(found.get(), FC_FILE);
}

}  // namespace foothill::inline engine
