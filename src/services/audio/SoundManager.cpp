#include "services/audio/SoundManager.h"

#include "platform/audio/AudioListener.h"

namespace {

constexpr int kEffectSources = 15;
/// One for the tune that fades out, one for the tune that fades in.
constexpr int kMusicSources = 2;
constexpr float kLowestGlobalVolume = 0.01f;

}  // namespace

void SoundManager::Setup() {
    LoadMasterAudioMixer();
    SetupAudioGroups();
    if (!Scenes::FindFirst<AudioListener>()) GetNode().Add<AudioListener>();
}

void SoundManager::LoadMasterAudioMixer() {
    _masterAudioMixer = Assets::Load<AudioMixer>("MasterAudioMixer");
    // An empty mixer leaves every sound as loud as it is.
    if (!_masterAudioMixer) _masterAudioMixer = MakeAsset<AudioMixer>();
}

void SoundManager::SetupAudioGroups() {
    VOChannel = CreateChannel(AudioChannel::kVoiceName, "Master/Voice Over", "voVolume", 1);
    HelpVOChannel = CreateChannel(AudioChannel::kHelpVoiceName, "Master/Voice Over", "voVolume", 1);
    SFXChannel = CreateChannel("SFX GROUP", "Master/SFX", "sfxVolume", kEffectSources);
    UIChannel = CreateChannel("UI GROUP", "Master/SFX", "sfxVolume", kEffectSources);
    BGChannel = CreateChannel("BG GROUP", "Master/Background Music", "bgVolume", kMusicSources);
}

Ref<AudioChannel> SoundManager::CreateChannel(const char* name, const char* groupPath, const char* volumeKey, int sources) {
    const Ref<AudioChannel> channel = Node::Create(name, this)->Add<AudioChannel>();
    channel->AmountOfSources = sources;
    channel->Setup(_masterAudioMixer->FindGroup(groupPath), volumeKey);
    return channel;
}

void SoundManager::SetGlobalVolume(float t) {
    _currentT = t;
    _masterAudioMixer->SetFloat(MASTER_VOLUME_KEY, 20 * std::log(std::clamp(t, kLowestGlobalVolume, 1.0f)));
    Log::Info("Setting master volume to {}", t);
}

bool SoundManager::VoiceIsPlaying() const {
    return VOChannel && VOChannel->GetNextAvailableAudioSource()->IsPlaying();
}

bool SoundManager::SfxIsPlaying(const std::string& sfx) const {
    return SFXChannel && SFXChannel->IsPlaying(sfx);
}
