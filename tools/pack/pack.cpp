#include "pack/pack.h"

#include "pack/content_error.h"
#include "pack/steps.h"

namespace foothill::pack {
namespace {

// A step may refer to what the steps before it made. The tables come last, since their rows name sprites, models
// and sounds.
constexpr std::array kSteps{PackAtlases, PackTextures, PackTexts, PackSounds, PackTemplates, PackTables};

}  // namespace

int Pack(const Path& content, const Path& assets) {
    AssetFolder folder(assets);
    Job job{content, folder};
    ErrorList errors;
    errors.Try([&] {
        for (const auto step : kSteps) step(job);
        folder.RemoveStale();
    });
    // What was finished before a mistake need not be done again.
    folder.SaveManifest();
    errors.ThrowIfAny();
    return folder.WrittenCount();
}

}  // namespace foothill::pack
