/*
 * Copies each .txt to a .bytes asset at the same relative path, but catalogues it by bare stem.
 */
#include "pack/steps.h"

namespace foothill::pack {

void PackTexts(Job& job) {
    const Path folder = job.content / "texts";
    for (const Path& file : FindFiles(folder, ".txt")) {
        job.catalogue.assets.insert(file.stem().string());
        job.assets.Write(file.lexically_relative(folder).replace_extension(".bytes"), ReadFile(file));
    }
}

}  // namespace foothill::pack
