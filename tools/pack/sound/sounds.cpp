#include "pack/content_error.h"
#include "pack/parallel.h"
#include "pack/sound/score.h"
#include "pack/sound/synthesiser.h"
#include "pack/steps.h"

namespace foothill::pack {
namespace {

// Music stays under the effects. It goes on, so it is heard as louder than an effect whose loudest moment is as loud,
// and the game plays it at most at 0.8 of full volume and the effects of the town at 0.5 or more.
constexpr double kMusicLevel = -15;
constexpr double kEffectLevel = -11;
constexpr float kInaudible = 1e-4f;
// Raise this when the same score should come out different, so that the sounds packed before are made again.
constexpr int kRecipe = 4;

std::string AssetName(const Path& score) {
    return score.stem().string() + "_soundpkg";
}

Recording Produce(const Score& score) {
    auto [sound, framesOfBars] = Perform(score);
    if (PeakOf(sound) < kInaudible) throw ContentError(score.name, 1, "the score is silent");
    if (score.loop) {
        FoldIntoLoop(sound, framesOfBars);
    } else {
        TrimSilence(sound);
        FadeOutBy(sound, score.length ? FramesIn(*score.length) : sound.size());
    }
    Level(sound, score.loop ? kMusicLevel : kEffectLevel);
    Amplify(sound, score.gain);
    return std::move(sound);
}

void PackSound(const Path& file, AssetFolder& assets) {
    const auto score = static_cast<size_t>(FingerprintOf({&file, 1}));
    const Fingerprint sources{std::hash<std::string>()(fmt::format("{} {}", kRecipe, score))};
    if (assets.Reuse(sources)) return;
    assets.Write("ResSound/" + AssetName(file) + ".wav", ToWav(Produce(CompileScore(file))), sources);
}

}  // namespace

void PackSounds(Job& job) {
    const std::vector<Path> scores = FindFiles(job.content / "sound", ".abc");
    for (const Path& score : scores) job.catalogue.assets.insert(AssetName(score));
    ParallelFor(scores.size(), [&](size_t i) { PackSound(scores[i], job.assets); });
}

}  // namespace foothill::pack
