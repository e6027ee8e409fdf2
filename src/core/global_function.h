// Small helpers that the whole game shares: asset folders, the level gift, the scene tree, geometry and text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/file_path.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class GlobalFunction {
public:
    static constexpr char LevelGifttag[] = "LevelGifttag";
    static inline std::vector<std::string> IosXRModelList;

    // The folder of the built-in assets of a kind; "" for kinds without one.
    static std::string GetResourcePath(EAssetType eType);
    static std::string GetAssetDocumentPath(EAssetType eType);
    static std::string GetResourceSuffix(EAssetType eType);
};

}  // namespace foothill
