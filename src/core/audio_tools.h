// Short sounds on a bank of nine players and the music on one more; sounds are assets delivered a frame later.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "core/asset_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/component.h"

namespace foothill {

class AudioTools : public Component {
public:
    // One player: a source and the clip of one asset name.
    struct AudioPlayerInfo {
        void Play(float time, float vol, float p, bool bLoop) const;
        void Play() const { Play(playTime, vol, pitch, loop); }
        void Pause();
        bool isPlaying() const;
        bool HasData() const { return audioSource && audioClip; }
        void SetAssetBundle(const AssetObject& asset);
        // Gives back the asset and forgets the clip; the source goes on as it was.
        void Release();
        void Clear();

        Ref<AudioSource> audioSource;
        std::string name;
        float usedTime = 0;
        std::shared_ptr<AudioClip> audioClip;
        AssetObject assetObj;
        std::shared_ptr<AssetLoadRet> assetRet;
        float vol = 1;
        float playTime = 0;
        bool loop = false;
        float pitch = 1;
        int ID = 1;
    };
    using Player = std::shared_ptr<AudioPlayerInfo>;

    static constexpr int SOUND_PLAYER_COUNT = 9;

    static inline std::array<Player, SOUND_PLAYER_COUNT> m_SoundPlayer;
    static inline Player m_MusicPlayer;
    static inline Ref<AudioTools> audiotools;
    static inline bool BSoundOpen = true;

    void AudioSetting(bool bMusic, bool bSound) const;
    static void SetMusic(bool bMusic);
    // The player's id, or 0 when nothing is played; 0 is also the first player's id.
    static int PlaySound(const std::string& name, float fVol, float pitch, bool bloop);
    static void PlayMusic(const std::string& name, float fVol, bool bLoop);
    static void StopMusic();
    static void StopSound(int id);
    static void Pause(const std::string& name);
    void PauseAllSound() const;
    void StopAllSound() const;
    void PlayerAllSound() const;
    static void SetMusicVolume(float fVol);
    static void ResetMusicVolume();
    static Player GetSoundPlayerByID(int id);
    static void AssetLoadSoundCallback(int resId, const std::any& obj);

protected:
    void OnCreate() override;

private:
    static Player Request(const Player& player);
};

}  // namespace foothill
