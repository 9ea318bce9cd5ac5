/*
 * Builds the sound system: loads the mixer, hangs five channels under this node, each tied to a
 * mixer group and a volume parameter, and adds a listener if the scene has none. `SetGlobalVolume`
 * writes to the mixer itself, so `Setup` must have run before it. The two playing checks answer
 * false while their channel does not exist.
 */
#include "services/audio/SoundManager.h"

#include "platform/audio/AudioListener.h"

namespace {

// Given to the effects channel and to the interface channel each, so 15 sounds can overlap on
// either before a busy source is taken.
constexpr int kEffectSources = 15;
/// One for the tune that fades out, one for the tune that fades in.
constexpr int kMusicSources = 2;
// Keeps the logarithm finite when the volume is 0.
constexpr float kLowestGlobalVolume = 0.01f;

}  // namespace

void SoundManager::Setup() {
    // Comes first, because the channels look up their groups in the mixer.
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
    CreateVOChannel();
    CreateSFXChannel();
    CreateUIChannel();
    CreateBGMusicChannel();
}

// Both voices go through one group, so a change of the one's volume is a change of the other's.
void SoundManager::CreateVOChannel() {
    const AudioMixerGroup group = _masterAudioMixer->FindGroup("Master/Voice Over");
    VOChannel = CreateChannel(AudioChannel::kVoiceName, group, "voVolume", 1);
    HelpVOChannel = CreateChannel(AudioChannel::kHelpVoiceName, group, "voVolume", 1);
}

void SoundManager::CreateSFXChannel() {
    SFXChannel = CreateChannel("SFX GROUP", _masterAudioMixer->FindGroup("Master/SFX"), "sfxVolume", kEffectSources);
}

void SoundManager::CreateUIChannel() {
    // Shares both group and parameter with the effects, so the two channels' volumes change
    // together.
    UIChannel = CreateChannel("UI GROUP", _masterAudioMixer->FindGroup("Master/SFX"), "sfxVolume", kEffectSources);
}

void SoundManager::CreateBGMusicChannel() {
    BGChannel =
        CreateChannel("BG GROUP", _masterAudioMixer->FindGroup("Master/Background Music"), "bgVolume", kMusicSources);
}

Ref<AudioChannel> SoundManager::CreateChannel(const char* name, AudioMixerGroup group, const char* volumeKey,
                                              int sources) {
    const Ref<AudioChannel> channel = Node::Create(name, this)->Add<AudioChannel>();
    // Set ahead of `Setup`, since a new channel counts on one source.
    channel->AmountOfSources = sources;
    channel->Setup(std::move(group), volumeKey);
    return channel;
}

void SoundManager::SetGlobalVolume(float t) {
    _currentT = t;
    _masterAudioMixer->SetFloat(MASTER_VOLUME_KEY, 20 * std::log(std::clamp(t, kLowestGlobalVolume, 1.0f)));
    Log::Info("Setting master volume to {}", t);
}

bool SoundManager::VoiceIsPlaying() const {
    // This channel has one source, so the next available one is that source, busy or not. The help
    // voice is not counted.
    return VOChannel && VOChannel->GetNextAvailableAudioSource()->IsPlaying();
}

bool SoundManager::SfxIsPlaying(const std::string& sfx) const {
    return SFXChannel && SFXChannel->IsPlaying(sfx);
}
