#pragma once

#include "app/startup/AbstractService.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/Sounds.h"

namespace Brackenloft {

/// Owns the mixer and the five channels that all sound goes through.
class SoundManager : public AbstractService {
public:
    static constexpr const char* MASTER_VOLUME_KEY = "masterVolume";
    static constexpr std::array Symbols = {"USES_SOUND"};

    Ref<AudioChannel> VOChannel;
    Ref<AudioChannel> HelpVOChannel;
    Ref<AudioChannel> SFXChannel;
    Ref<AudioChannel> UIChannel;
    Ref<AudioChannel> BGChannel;
    /// Set by the app's pause. Meanwhile a channel holds new voices back and stops counting how far a sound has played.
    bool AppPaused = false;

    void Setup() override;

    /// Linear, from 0.01 to 1.
    void SetGlobalVolume(float t);
    bool VoiceIsPlaying() const;
    bool SfxIsPlaying(const std::string& sfx) const;
    void SetPersistentBackgroundMusic(std::string bgMusic) { _bgMusic = std::move(bgMusic); }
    const std::string& GetPersistentBackgroundMusic() const { return _bgMusic; }
    /// Called by a channel after it starts a clip.
    virtual void MuteOverride() {}

private:
    void LoadMasterAudioMixer();
    void SetupAudioGroups();
    void CreateVOChannel();
    void CreateSFXChannel();
    void CreateUIChannel();
    void CreateBGMusicChannel();
    Ref<AudioChannel> CreateChannel(const char* name, AudioMixerGroup group, const char* volumeKey, int sources);

    AssetPtr<AudioMixer> _masterAudioMixer;
    float _currentT = 0;
    std::string _bgMusic;

    PLATFORM_COMPONENT(SoundManager, AbstractService, ())
};

}  // namespace Brackenloft
