/*
 * Plays named sounds on the game's channels and checks what is heard, cut, faded or reported
 * complete. The fixture brings the game up to its intro music, silences it and then gathers
 * completed names, so its tests start quiet and let game time run before they check. The tests
 * without the fixture cover the intro's handover to the loop, the samples in the sound files and
 * the lengths of the tunes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/startup/Services.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/OggDecoder.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "playtest/Session.h"
#include "services/audio/SoundManager.h"
#include "services/content/BossData.h"

namespace {

using Names = std::vector<std::string>;

/// The game's own channels, with nothing playing on them and no screen to start anything.
class SoundTest : public testing::Test {
protected:
    SoundTest() {
        // The sound service may not exist in the first frames, so the predicate tests it first.
        // Waiting for the intro puts startup's own Play before the StopAll below.
        game.WaitUntil(
            [] { return Services::Sound() && Services::Sound()->BGChannel->IsPlaying(Sounds::mainMusicIntro); }, 5);
        Scenes::Unload(Scenes::Find("AppStartup"));
        sound = Services::Sound();
        sound->BGChannel->StopAll();
        for (const Ref<AudioChannel>& channel : {sound->BGChannel, sound->VOChannel}) {
            channel->OnAudioComplete.Add([this](const std::string& name) { completed.push_back(name); });
        }
    }

    // Declared before `game` and so destroyed after it: the channel callbacks hold `this` and need
    // the list while the game can still report.
    Names completed;
    playtest::Session game{{.Render = false}};
    Ref<SoundManager> sound;
};

TEST_F(SoundTest, AQueuePlaysInTurnAndDropsWhatIsCancelledOrUnknown) {
    for (const char* name : {Sounds::SndError1, "NoSuchSound", Sounds::swoosh, Sounds::explosion})
        sound->VOChannel->PlayQueued(name);
    // The game has not been stepped since the names were queued, so swoosh goes before its turn
    // comes.
    sound->VOChannel->RemoveFromQueue(Sounds::swoosh);
    game.Wait(3);
    EXPECT_EQ(completed, (Names{Sounds::SndError1, Sounds::explosion}));
}

TEST_F(SoundTest, ASoundThatIsCutIsNeverReportedComplete) {
    sound->BGChannel->Play(Sounds::qv_sting1);
    sound->BGChannel->Play(Sounds::musicMenu, 1, true);
    game.Wait(1);
    sound->BGChannel->Play(Sounds::explosion);
    game.Wait(6);
    EXPECT_EQ(completed, Names{Sounds::explosion});
    EXPECT_TRUE(sound->BGChannel->IsPlaying(Sounds::musicMenu));
}

TEST_F(SoundTest, AFadeStopsOnlyItsOwnSourceEvenAtTimeScaleZero) {
    sound->BGChannel->Play(Sounds::musicMenu, 1, true);
    game.Wait(0.5f);
    // Fetched while the name still means the first play. After the second Play the name finds the
    // new one, and this handle still reaches the fading source.
    const AudioChannel::Record old = sound->BGChannel->GetAudioForClip(Sounds::musicMenu);
    Time::SetScale(0);
    sound->BGChannel->FadeOutAndStop(1);
    sound->BGChannel->Play(Sounds::musicMenu, 1, true);
    // The wait outlasts the one-second fade although the time scale is 0, so the fade has to run
    // on unscaled time.
    game.Wait(1.5f);
    EXPECT_FALSE(old->Source->Clip());
    EXPECT_TRUE(sound->BGChannel->IsPlaying(Sounds::musicMenu));
    EXPECT_TRUE(completed.empty());

    // The name now means the play that goes on.
    Time::SetScale(1);
    sound->BGChannel->FadeOutAndStop(Sounds::musicMenu, 0.2f);
    game.Wait(0.5f);
    EXPECT_FALSE(sound->BGChannel->IsPlaying(Sounds::musicMenu));
}

TEST_F(SoundTest, AVoiceFadesTheLineBeforeItAndAFadeInLeavesAnAudibleSoundAlone) {
    sound->VOChannel->Play(Sounds::qv_sting1);
    sound->BGChannel->FadeInAndPlay(Sounds::musicMenu, 0.2f, 0.5f, true);
    game.Wait(0.5f);
    sound->VOChannel->Play(Sounds::qv_sting2);
    // The music is already audible at 0.5, so this call, which names no volume, must leave that
    // level alone. The 0.6 seconds waited below outlast its 0.2-second fade.
    sound->BGChannel->FadeInAndPlay(Sounds::musicMenu, 0.2f);
    game.Wait(0.1f);
    EXPECT_TRUE(sound->VOChannel->IsPlaying(Sounds::qv_sting1));
    game.Wait(0.5f);
    EXPECT_TRUE(sound->VOChannel->IsPlaying(Sounds::qv_sting2));
    EXPECT_EQ(sound->VOChannel->GetFirstPlayingVO()->Source->Volume, 1);
    EXPECT_EQ(sound->BGChannel->GetFirstPlayingVO()->Source->Volume, 0.5f);
}

TEST_F(SoundTest, VolumesBecomeDecibels) {
    sound->SFXChannel->SetVolume(0.5f);
    // 20 * log10(0.5) is -6.02. It was set on the effects channel and is read from the UI channel,
    // so the two share one level.
    EXPECT_NEAR(sound->UIChannel->GetVolume(), -6.02f, 0.01f);
    sound->SFXChannel->SetVolume(0);
    EXPECT_EQ(sound->SFXChannel->GetVolume(), -144);
    sound->SetGlobalVolume(0.5f);
    // -13.86 is 20 times the natural logarithm of 0.5, unlike the base-ten value above.
    EXPECT_NEAR(Assets::Load<AudioMixer>("MasterAudioMixer")->GetFloat("masterVolume"), -13.86f, 0.01f);
}

TEST(Music, ChainsFromTheIntroToTheLoopWithAndWithoutADevice) {
    for (const bool device : {false, true}) {
        playtest::Session game({.Render = false});
        ASSERT_TRUE(!device || AudioOutput::Get().OpenCapture());
        float peak = 0;
        const auto loopIsWellUnderWay = [&] {
            // Overwritten at each check, so the final value is the peak of the latest frame, with
            // the loop playing, and not of the intro.
            peak = std::ranges::max(AudioOutput::Get().Capture(playtest::Session::kFrameSeconds));
            const auto loop = Services::Sound()->BGChannel->GetAudioForClip(Sounds::mainMusicLoop);
            return loop && loop->Loop && loop->Source->Position() > 1;
        };
        ASSERT_TRUE(game.WaitUntil(loopIsWellUnderWay, 15));
        EXPECT_EQ(peak > 0.005f, device);
    }
}

TEST(SoundContent, EveryNameHasAClipAndNoClipIsSilentClippedOrOffCentre) {
    Runtime runtime;
    EXPECT_EQ(SoundPaths::Paths().size(), 142u);
    for (const auto& [name, key] : SoundPaths::Paths()) EXPECT_TRUE(Assets::Has(key, "AudioClip")) << name;

    constexpr float kFullScale = 32768;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Kind != "sound") continue;
        const AssetPtr<AudioClip> clip = Assets::Load<AudioClip>(entry.Key);
        OggDecoder decoder(clip->Ogg());
        // The clip's length is read from its pages alone; the decoder must agree.
        EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(decoder.Seconds())) << entry.Key;
        // Room for three seconds: 288000 values at 48000 Hz in stereo. A shorter clip fills less,
        // and the resize drops the unused zeros, which would pull the average towards 0.
        std::vector<int16_t> samples(3 * decoder.Rate() * decoder.Channels());
        samples.resize(decoder.Read(samples, false));
        float peak = 0, sum = 0;
        for (const int16_t sample : samples) {
            peak = std::max(peak, std::abs(sample / kFullScale));
            sum += sample / kFullScale;
        }
        EXPECT_GT(peak, 0.05f) << entry.Key;
        EXPECT_LT(peak, 0.95f) << entry.Key;
        EXPECT_LT(std::abs(sum) / samples.size(), 0.02f) << entry.Key;
    }
}

TEST(SoundContent, EachScreenAndBossHasATuneOfItsOwn) {
    Runtime runtime;
    std::vector<std::string> tunes = {Sounds::mainMusicLoop, Sounds::musicMenu, Sounds::musicGameplay,
                                      Sounds::SubLocationLoop, Sounds::saveMeLoop};
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Type == "BossData") tunes.push_back(Assets::Load<BossData>(entry.Key)->BossLevelMusic.Key);
    }
    // The five tunes above and one for each of three bosses. A set drops duplicates, so equal
    // sizes below mean that no tune is shared.
    EXPECT_EQ(tunes.size(), 8u);
    EXPECT_EQ(std::set(tunes.begin(), tunes.end()).size(), tunes.size());

    constexpr float kShortestTune = 30;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Kind == "sound" && std::ranges::count(tunes, entry.Key)) {
            EXPECT_GE(entry.Data->at("seconds").get<float>(), kShortestTune) << entry.Key;
        }
    }
}

}  // namespace
