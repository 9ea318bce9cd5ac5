#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "app/startup/Services.h"
#include "platform/audio/AudioOutput.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "playtest/Session.h"
#include "services/audio/SoundManager.h"
#include "services/content/CharacterAudioData.h"

namespace {

// The volumes that the run plays at: its effects, and the softer cheers and engines.
constexpr float kEffectVolume = 0.4f;
constexpr float kSoftVolume = 0.2f;
constexpr float kWindowSeconds = 0.05f;

float Decibels(double amplitude) {
    return static_cast<float>(20 * std::log10(std::max(amplitude, 1e-9)));
}

/// Short windows of the mix, in dBFS: the loudest, the average over all, and the highest sample.
struct Loudness {
    float Loudest = -180, Average = -180, Peak = -180;

    explicit Loudness(const std::vector<float>& stereo) {
        const size_t window = 2 * static_cast<size_t>(kWindowSeconds * AudioOutput::kCaptureRate);
        double loudest = 0, sum = 0, peak = 0;
        size_t windows = 0;
        for (size_t start = 0; start + window <= stereo.size(); start += window, ++windows) {
            double power = 0;
            for (size_t i = start; i < start + window; ++i) {
                power += stereo[i] * stereo[i];
                peak = std::max(peak, static_cast<double>(std::abs(stereo[i])));
            }
            loudest = std::max(loudest, power / window);
            sum += power / window;
        }
        Loudest = Decibels(std::sqrt(loudest));
        Average = Decibels(std::sqrt(sum / std::max<size_t>(windows, 1)));
        Peak = Decibels(peak);
    }
};

/// The middle value; an empty list has none and fails the test rather than reading past its end.
float Median(std::vector<float> values) {
    EXPECT_FALSE(values.empty());
    if (values.empty()) return -std::numeric_limits<float>::infinity();
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// The game's own channels and mixer, rendered into memory instead of a device.
class MixTest : public testing::Test {
protected:
    MixTest() {
        EXPECT_TRUE(AudioOutput::Get().OpenCapture());
        game.WaitUntil(
            [] { return Services::Sound() && Services::Sound()->BGChannel->IsPlaying(Sounds::mainMusicIntro); }, 5);
        Scenes::Unload(Scenes::Find("AppStartup"));
        sound = Services::Sound();
        sound->BGChannel->StopAll();
        Listen(0.5f);
    }

    /// The next `seconds` of the mix, as the game plays on.
    std::vector<float> Listen(float seconds) {
        std::vector<float> mix;
        for (int frame = RoundToInt(seconds / playtest::Session::kFrameSeconds); frame > 0; --frame) {
            game.Step();
            std::ranges::copy(AudioOutput::Get().Capture(playtest::Session::kFrameSeconds), std::back_inserter(mix));
        }
        return mix;
    }

    /// One sound, alone, from its start for as long as it lasts or `longest` seconds.
    Loudness Alone(AudioChannel& channel, const std::string& key, float volume, bool loop = false, float longest = 2) {
        channel.Play(AssetReference{key}, volume, loop);
        // A loop is heard once it has started; a single sound from its first moment.
        if (loop) Listen(0.2f);
        const Loudness heard(Listen(std::min(Assets::Load<AudioClip>(key)->Length() + 0.1f, longest)));
        channel.StopAll();
        Listen(0.2f);
        return heard;
    }

    /// The loudest moment of each sound, played alone.
    std::vector<float> Loudest(AudioChannel& channel, const std::set<std::string>& keys, float volume) {
        std::vector<float> levels;
        for (const std::string& key : keys) levels.push_back(Alone(channel, key, volume).Loudest);
        return levels;
    }

    playtest::Session game{{.Render = false}};
    Ref<SoundManager> sound;
};

/// The sounds of a run, by how it plays them, from the records of every hero and vehicle.
struct RunSounds {
    std::set<std::string> Effects = {Sounds::SndCollect1, Sounds::SndPowerupPickedUp, Sounds::EnterPortal,
                                     Sounds::explosion};
    std::set<std::string> Cheers, Engines;

    RunSounds() {
        const auto add = [](std::set<std::string>& to, const std::vector<AssetReference>& sounds) {
            for (const AssetReference& each : sounds) to.insert(each.Key);
        };
        for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
            if (entry.Type != "CharacterAudioData") continue;
            const AssetPtr<CharacterAudioData> data = Assets::Load<CharacterAudioData>(entry.Key);
            for (const auto* list : {&data->JumpSounds, &data->LandSounds, &data->SlideSounds, &data->ChangeLaneSounds,
                                     &data->HitObjectSounds, &data->PowerupStartedSounds}) {
                add(Effects, *list);
            }
            add(Cheers, data->CharacterCheerSounds);
            add(Engines, data->VehicleIdle);
        }
    }
};

TEST_F(MixTest, EffectsSitAboutEightDecibelsOverEveryTuneWithVoicesClearAndEnginesBeside) {
    const RunSounds run;
    // The hub plays its own sounds at full volume.
    const std::set<std::string> interface = {Sounds::SndButton1,    Sounds::SndButton4, Sounds::swipe_out,
                                             Sounds::swoosh,        Sounds::UI_PickUp,  Sounds::UI_Drop,
                                             Sounds::UI_Drop_Error, Sounds::SndError1};
    const float effects = Median(Loudest(*sound->SFXChannel, run.Effects, kEffectVolume));
    const float cheers = Median(Loudest(*sound->SFXChannel, run.Cheers, kSoftVolume));
    const float clicks = Median(Loudest(*sound->UIChannel, interface, 1));
    std::vector<float> engines;
    for (const std::string& engine : run.Engines) {
        engines.push_back(Alone(*sound->SFXChannel, engine, kSoftVolume, true).Average);
    }
    ASSERT_GE(engines.size(), 5u);

    constexpr float kShortestTune = 30;
    int tunes = 0;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Kind != "sound" || entry.Data->at("channels").get<int>() != 2 ||
            entry.Data->at("seconds").get<float>() < kShortestTune) {
            continue;
        }
        ++tunes;
        const float music = Alone(*sound->BGChannel, entry.Key, 1, true, 4).Average;
        EXPECT_NEAR(effects - music, 8, 2) << entry.Key;
        EXPECT_NEAR(clicks - music, 8, 2) << entry.Key;
        EXPECT_GT(cheers - music, 5) << entry.Key;
        for (const float engine : engines) EXPECT_NEAR(engine - music, 0, 3) << entry.Key;
    }
    EXPECT_GE(tunes, 11);
}

TEST_F(MixTest, ATuneUnderEverythingARunCanPlayAtOnceStaysClearOfFullScale) {
    const AssetPtr<CharacterAudioData> hero = Assets::Load<CharacterAudioData>("ZephyrinAudioData");
    const AssetPtr<CharacterAudioData> vehicle = Assets::Load<CharacterAudioData>("TrailhopperAudioData");
    sound->BGChannel->Play(Sounds::mainMusicLoop, 1, true);
    Listen(1);
    // A crash in a jump, just as a power starts and things are picked up, with the hit's sting, a cheer and an engine.
    sound->BGChannel->Play(Sounds::qv_fail2);
    for (const AssetReference& effect : {hero->HitObjectSounds[0], hero->JumpSounds[0], hero->PowerupStartedSounds[0],
                                         AssetReference{Sounds::SndCollect1}, AssetReference{Sounds::explosion},
                                         AssetReference{Sounds::SndPowerupPickedUp}}) {
        sound->SFXChannel->Play(effect, kEffectVolume);
    }
    sound->SFXChannel->Play(hero->CharacterCheerSounds[0], kSoftVolume);
    sound->SFXChannel->Play(vehicle->VehicleIdle[0], kSoftVolume, true);
    const Loudness heard(Listen(1.5f));
    EXPECT_LT(heard.Peak, -1);
    EXPECT_GT(heard.Peak, -20);
}

}  // namespace
