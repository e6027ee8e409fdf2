/*
 * Draws the SVG pictures of the textures folder as PNG assets, several at once. A picture's
 * fingerprint covers the shared definition files too, so a change to one of those has all pictures
 * drawn again, while an unchanged picture is skipped before any SVG is parsed.
 */
#include "pack/art/canvas.h"
#include "pack/art/svg_definitions.h"
#include "pack/parallel.h"
#include "pack/steps.h"

namespace foothill::pack {
namespace {

std::string AssetName(const Path& picture) {
    return picture.stem().string() + "_texpkg";
}

void PackTexture(const Path& picture, Job& job) {
    const std::vector<Path> definitionFiles = DefinitionFiles(job.content / "art");
    std::vector<Path> files = definitionFiles;
    files.push_back(picture);
    const Fingerprint sources = FingerprintOf(files);
    if (job.assets.Reuse(sources)) return;

    SvgDefinitions definitions;
    definitions.AddFiles(definitionFiles);
    Image image = Rasterise(ReadPicture(picture, definitions));
    image.BleedColour();
    job.assets.Write("BuildResData/ResUI/Texture/" + AssetName(picture) + ".png", image.ToPng(), sources);
}

}  // namespace

void PackTextures(Job& job) {
    const std::vector<Path> pictures = FindFiles(job.content / "textures", ".svg");
    // Done before the threads start, as the set has no lock, and for reused pictures too.
    for (const Path& picture : pictures) job.catalogue.assets.insert(AssetName(picture));
    ParallelFor(pictures.size(), [&](size_t i) { PackTexture(pictures[i], job); });
}

}  // namespace foothill::pack
