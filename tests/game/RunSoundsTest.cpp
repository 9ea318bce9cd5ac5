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

/// Effects that a run plays only later, or only by chance: a hit, a fall, a cheer.
std::vector<std::string> LaterSounds() {
    const AssetPtr<CharacterData> hero = SelectedHero::Record();
    const AssetPtr<CharacterAudioData> audio = hero->GetLocalisedAudioData();
    std::vector<std::string> keys = {Sounds::qv_fail2, Sounds::qv_sting1};
    for (const AssetReference& sound : audio->HitObjectSounds) keys.push_back(sound.Key);
    for (const AssetReference& sound : audio->CharacterCheerSounds) keys.push_back(sound.Key);
    return keys;
}

class RunSounds : public RunFixture {};

// The effects are held from the start of the run to its end; a long loop that the run has not started is not.
TEST_F(RunSounds, AreLoadedBeforeTheRunStartsAndLetGoWhenItEnds) {
    StartRun();
    const std::vector<std::string> later = LaterSounds();
    for (const std::string& key : later) EXPECT_GE(OtherHolders(key), 1) << key;
    EXPECT_EQ(OtherHolders(Sounds::saveMeLoop), 0);

    Services::View()->RequestView<CharacterHubView>();
    Play("until CharacterHubView");
    for (const std::string& key : later) EXPECT_EQ(OtherHolders(key), 0) << key;
}

}  // namespace
