/*
 * Plays short sounds on a bank of sources and music on one more, fetching clips by asset name.
 * PlaySound and PlayMusic fill in a player and hand it to Request; the delivery calls
 * AssetLoadSoundCallback, which attaches the clip and starts it with the values stored in the
 * player. The players are static state shared by all callers, and OnCreate must fill them before
 * anything can sound. Until a clip arrives HasData is false, and playing or pausing does nothing.
 */
#include "core/audio_tools.h"

#include "core/resource_manager.h"
#include "core/timer.h"
#include "engine/base/log.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace foothill {
namespace {

constexpr char kSoundSourcePath[] = "AudioTools/SoundSource";
constexpr char kMusicSourcePath[] = "AudioTools/MusicSource";
constexpr std::size_t kShortestMusicName = 4;

Ref<AudioSource> SourceAt(const std::string& path) {
    const Ref<Node> node = Scene::Find(path);
    return node ? node->TryGet<AudioSource>() : nullptr;
}

}  // namespace

void AudioTools::AudioPlayerInfo::Play(float time, float volume, float p, bool bLoop) const {
    if (!HasData()) return;
    audioSource->SetClip(audioClip);
    audioSource->SetVolume(volume);
    audioSource->SetLoop(bLoop);
    audioSource->SetPosition(time);
    audioSource->SetPitch(p);
    audioSource->Play();
}

// Remembers the position so that a later Play() resumes there. It must come before Release, which
// drops the clip and so turns this into a no-op.
void AudioTools::AudioPlayerInfo::Pause() {
    if (!HasData()) return;
    playTime = audioSource->Position();
    audioSource->Pause();
}

bool AudioTools::AudioPlayerInfo::isPlaying() const {
    return HasData() && audioSource->IsPlaying();
}

void AudioTools::AudioPlayerInfo::SetAssetBundle(const AssetObject& asset) {
    assetObj = asset;
    // A null asset leaves the clip as it was; an asset that is not an AudioClip casts to null, and
    // Play then does nothing.
    if (asset) audioClip = std::dynamic_pointer_cast<AudioClip>(asset);
}

void AudioTools::AudioPlayerInfo::Release() {
    // The name is the key of the asset to give back, so it is used before Clear wipes it.
    if (!name.empty()) ResourceManager::Instance().ReleaseResource(name);
    Clear();
}

void AudioTools::AudioPlayerInfo::Clear() {
    name.clear();
    audioClip.reset();
    usedTime = 0;
    loop = false;
    pitch = 1;
    vol = 1;
    playTime = 0;
}

void AudioTools::OnCreate() {
    audiotools = *this;
    for (int index = 0; index < SOUND_PLAYER_COUNT; ++index) {
        auto player = std::make_shared<AudioPlayerInfo>();
        player->ID = index;
        player->audioSource = SourceAt(kSoundSourcePath + std::to_string(index));
        if (!player->audioSource) Log::Error("sound init error");
        m_SoundPlayer[static_cast<std::size_t>(index)] = player;
    }
    m_MusicPlayer = std::make_shared<AudioPlayerInfo>();
    m_MusicPlayer->audioSource = SourceAt(kMusicSourcePath);
    // Comes after the sources are attached, since muting acts on them. Any text other than "0"
    // means on.
    AudioSetting(Prefs::GetText("Music") != "0", Prefs::GetText("Sound") != "0");
}

void AudioTools::AudioSetting(bool bMusic, bool bSound) const {
    // This flag makes PlaySound refuse new sounds, while the muting below silences the sources
    // themselves.
    BSoundOpen = bSound;
    for (const Player& player : m_SoundPlayer) {
        if (player && player->audioSource) player->audioSource->SetMuted(!bSound);
    }
    SetMusic(bMusic);
}

void AudioTools::SetMusic(bool bMusic) {
    if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetMuted(!bMusic);
}

int AudioTools::PlaySound(const std::string& name, float fVol, float pitch, bool bloop) {
    // Slot 0 stands for the whole bank: OnCreate fills every slot, so the loops below may use
    // players unchecked.
    if (name.empty() || !BSoundOpen || !m_SoundPlayer[0]) return 0;
    for (const Player& player : m_SoundPlayer) {
        // An idle player that still holds this asset is reused without a new request, from the
        // position Pause stored.
        if (player->name == name && !player->isPlaying()) {
            player->Play(player->playTime, fVol, pitch, bloop);
            return player->ID;
        }
    }
    // The least recently given a name; among equals the last, so players are taken from 8 down.
    Player chosen;
    // usedTime alone decides, so a player still sounding can be taken over. With times 5, 3 and 3
    // the third is chosen.
    for (const Player& player : m_SoundPlayer) {
        if (!chosen || player->usedTime <= chosen->usedTime) chosen = player;
    }
    if (!chosen) {
        Log::Error("sound use over   name= " + name);
        return 0;
    }
    chosen->Release();
    chosen->name = name;
    chosen->vol = fVol;
    chosen->pitch = pitch;
    chosen->loop = bloop;
    chosen->usedTime = TimeControl::GetTime();
    return Request(chosen)->ID;
}

void AudioTools::PlayMusic(const std::string& name, float fVol, bool bLoop) {
    // A name of four characters is ignored, one of five is accepted.
    if (name.size() <= kShortestMusicName || !m_MusicPlayer) return;
    if (m_MusicPlayer->name == name) {
        m_MusicPlayer->Play(0, fVol, 1, bLoop);
        return;
    }
    m_MusicPlayer->Release();
    m_MusicPlayer->name = name;
    m_MusicPlayer->vol = fVol;
    m_MusicPlayer->usedTime = TimeControl::GetTime();
    m_MusicPlayer->loop = bLoop;
    Request(m_MusicPlayer);
}

AudioTools::Player AudioTools::Request(const Player& player) {
    // The player travels with the request and comes back as the any that the callback casts, so it
    // must be passed as exactly a Player or the cast throws.
    ResourceManager::Instance().CreateResource(
        player->name,
        AssetLoadFinish::Shared([](int resId, const std::any& obj) { AssetLoadSoundCallback(resId, obj); }), player);
    return player;
}

void AudioTools::StopMusic() {
    if (!m_MusicPlayer) return;
    m_MusicPlayer->Pause();
    m_MusicPlayer->Release();
}

void AudioTools::StopSound(int id) {
    const Player player = GetSoundPlayerByID(id);
    if (!player) return;
    player->Pause();
    player->Release();
}

void AudioTools::Pause(const std::string& name) {
    for (const Player& player : m_SoundPlayer) {
        if (player && player->name == name && !player->isPlaying()) {
            player->Pause();
            return;
        }
    }
}

void AudioTools::PauseAllSound() const {
    for (const Player& player : m_SoundPlayer) {
        if (player) player->Pause();
    }
}

void AudioTools::StopAllSound() const {
    for (const Player& player : m_SoundPlayer) {
        if (!player) continue;
        player->Pause();
        player->Release();
    }
}

void AudioTools::PlayerAllSound() const {
    for (const Player& player : m_SoundPlayer) {
        if (player) player->Play();
    }
}

void AudioTools::SetMusicVolume(float fVol) {
    if (m_MusicPlayer && m_MusicPlayer->audioSource) m_MusicPlayer->audioSource->SetVolume(fVol);
}

void AudioTools::ResetMusicVolume() {
    // SetMusicVolume changes only the source, so vol still holds the volume given when the track
    // was requested.
    if (m_MusicPlayer) SetMusicVolume(m_MusicPlayer->vol);
}

AudioTools::Player AudioTools::GetSoundPlayerByID(int id) {
    if (id < 0 || id >= SOUND_PLAYER_COUNT) return nullptr;
    return m_SoundPlayer[static_cast<std::size_t>(id)];
}

void AudioTools::AssetLoadSoundCallback(int, const std::any& obj) {
    const Player player = std::any_cast<Player>(obj);
    player->SetAssetBundle(ResourceManager::Instance().GetResource(player->name));
    player->Play();
}

}  // namespace foothill
