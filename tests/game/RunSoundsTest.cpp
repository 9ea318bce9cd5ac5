#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "game/SelectedHero.h"
#include "hub/CharacterHubView.h"
#include "platform/audio/AudioClip.h"
#include "runner/RunFixture.h"
#include "services/audio/Sounds.h"
#include "services/content/CharacterData.h"

namespace {

/// Who holds the clip of that key besides the list of what is loaded: none for a clip that its first play would read
/// from its file.
long OtherHolders(const std::string& key) {
    return Assets::Load<AudioClip>(key).UseCount() - 2;
}

/// Sounds that a run plays only later, or only by chance: a hit, the offer to go on, a power's shots, a vehicle.
std::vector<std::string> LaterSounds() {
    const AssetPtr<CharacterData> hero = SelectedHero::Record();
    const AssetPtr<CharacterAudioData> audio = hero->GetLocalisedAudioData();
    std::vector<std::string> keys = {Sounds::qv_fail2, Sounds::saveMeLoop, Sounds::qv_sting1};
    for (const AssetReference& sound : audio->HitObjectSounds) keys.push_back(sound.Key);
    for (const AssetReference& sound : audio->CharacterCheerSounds) keys.push_back(sound.Key);
    return keys;
}

class RunSounds : public RunFixture {};

TEST_F(RunSounds, AreLoadedBeforeTheRunStartsAndLetGoWhenItEnds) {
    StartRun();
    const std::vector<std::string> later = LaterSounds();
    for (const std::string& key : later) EXPECT_GE(OtherHolders(key), 1) << key;

    Services::View()->RequestView<CharacterHubView>();
    Play("until CharacterHubView");
    for (const std::string& key : later) EXPECT_EQ(OtherHolders(key), 0) << key;
}

}  // namespace
