#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"

using namespace platform;

namespace {

constexpr float kFrame = 1.0f / 30;

class AudioTest : public testing::Test {
protected:
    /// Half a second of a stereo tone at half of full scale, a whole number of waves long.
    static std::string Tone() {
        const Path file = Files::DataFolder() / "tone.ogg";
        const std::string command = "sox -r 44100 -c 2 -n -C 8 " + file.string() + " synth 0.5 sine 440 vol 0.5";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(file).value_or("");
    }

    AudioTest() {
        node->Add<AudioListener>();
        source->SetClip(AudioClip::FromOgg(Tone()));
    }

    static void Wait(int frames) {
        while (frames-- > 0) Runtime::Step();
    }

    /// The loudest sample of a frame's mix.
    static float NextPeak() {
        Runtime::Step();
        float peak = 0;
        for (const float sample : AudioOutput::Get().Capture(kFrame)) peak = std::max(peak, std::abs(sample));
        return peak;
    }

    /// The same, once the mixer has eased to a new gain.
    static float SettledPeak() {
        NextPeak();
        return NextPeak();
    }

    Runtime runtime;
    Ref<Node> node = Node::Create("Speaker");
    Ref<AudioSource> source = node->Add<AudioSource>();
};

TEST_F(AudioTest, ASourceRunsOnTheClockWithoutADeviceAndAtTimeScaleZero) {
    Time::SetScale(0);
    source->Mute = true;
    source->Play(10 * kFrame);
    Wait(9);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Position(), 0);
    Wait(7);
    EXPECT_NEAR(source->Position(), 0.2f, 0.01f);

    source->Pause();
    Wait(30);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Position(), 0.2f, 0.01f);

    source->Resume();
    source->Pitch = 2;
    Wait(4);
    EXPECT_TRUE(source->IsPlaying());
    Wait(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeGroupsMutePauseAndMinimisingShapeTheMix) {
    ASSERT_TRUE(AudioOutput::Get().OpenCapture());
    const AssetPtr<AudioMixer> mixer = MakeAsset<AudioMixer>();
    mixer->Groups.Entries = {{"Master", "master"}, {"Master/SFX", "sfx"}, {"Master/S", "other"}};
    mixer->Parameters.Entries = {{"master", 0}, {"sfx", 0}, {"other", -80}};
    source->Output = mixer->FindGroup("Master/SFX");
    source->Loop = true;
    source->Play();
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.02f);

    source->Volume = 0.5f;
    EXPECT_NEAR(SettledPeak(), 0.25f, 0.01f);
    mixer->SetFloat("master", -6.02f);
    mixer->SetFloat("sfx", -6.02f);
    EXPECT_NEAR(SettledPeak(), 0.0625f, 0.005f);

    source->Mute = true;
    EXPECT_LT(SettledPeak(), 1e-4f);
    source->Mute = false;
    source->Pause();
    EXPECT_LT(SettledPeak(), 1e-4f);
    source->Resume();
    Runtime::NotifyPause(true);
    EXPECT_LT(SettledPeak(), 1e-4f);
    Runtime::NotifyPause(false);
    EXPECT_NEAR(SettledPeak(), 0.0625f, 0.005f);
}

TEST_F(AudioTest, ALoopIsStreamedWithoutAGapAndASingleSoundEnds) {
    ASSERT_TRUE(AudioOutput::Get().OpenCapture());
    source->Loop = true;
    source->Play();
    NextPeak();
    for (int frame = 0; frame < 120; ++frame) {
        Runtime::Step();
        const std::vector<float> mix = AudioOutput::Get().Capture(kFrame);
        const auto quiet = std::ranges::search_n(mix, 16, 0.01f, [](float a, float b) { return std::abs(a) < b; });
        ASSERT_TRUE(quiet.empty()) << "frame " << frame;
    }

    source->Loop = false;
    source->Play();
    int heard = 0;
    for (int frame = 0; frame < 60; ++frame) heard += NextPeak() > 0.1f;
    EXPECT_NEAR(heard, 15, 1);
}

// A sound's decoder is built on another thread and heard from the next frame; a sound stopped before that leaves
// nothing behind that reads its clip.
TEST_F(AudioTest, ASoundIsHeardFromTheFrameAfterItStartsAndMayStopBefore) {
    ASSERT_TRUE(AudioOutput::Get().OpenCapture());
    for (int start = 0; start < 8; ++start) {
        source->Play();
        Runtime::Step();
        source->Stop();
    }
    source->SetClip(AudioClip::FromOgg(Tone()));
    source->Play();
    EXPECT_LT(NextPeak(), 1e-4f);
    EXPECT_GT(NextPeak(), 0.1f);
}

TEST_F(AudioTest, CorruptFilesGiveNoClip) {
    const std::string tone = Tone();
    std::string damaged = tone;
    damaged[40] ^= 1;
    for (const std::string& bytes :
         {std::string(), std::string("OggS, or so it says"), tone.substr(0, 100), damaged, tone.substr(0, 40)}) {
        EXPECT_FALSE(AudioClip::FromOgg(bytes));
    }
}

/// An empty Ogg page of a stream, at a position in samples, with its checksum.
std::string EmptyPage(std::string_view serial, uint64_t position) {
    std::string page("OggS\0\4", 6);
    for (int i = 0; i < 8; ++i) page += static_cast<char>(position >> 8 * i);
    page += serial;
    page += std::string(9, '\0');
    uint32_t crc = 0;
    for (const char byte : page) {
        crc ^= static_cast<uint32_t>(static_cast<unsigned char>(byte)) << 24;
        for (int bit = 0; bit < 8; ++bit) crc = crc & 0x80000000u ? crc << 1 ^ 0x04C11DB7u : crc << 1;
    }
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<char>(crc >> 8 * i);
    return page;
}

TEST_F(AudioTest, AClipIsAsLongAsTheLastPageOfItsOwnStreamThatCountsSamples) {
    const std::string tone = Tone();
    const std::string serial = tone.substr(14, 4);
    std::string other = serial;
    other[0] ^= 1;
    // A page that ends no packet, and a page of a stream chained on after it, which counts its own samples.
    for (const std::string& end : {EmptyPage(serial, ~uint64_t{0}), EmptyPage(other, 44100 * 60)}) {
        const AssetPtr<AudioClip> clip = AudioClip::FromOgg(tone + end);
        ASSERT_TRUE(clip);
        EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    }
}

TEST_F(AudioTest, ADamagedLastPageIsPassedOverForThePageBeforeIt) {
    const std::string tone = Tone();
    const size_t last = tone.rfind("OggS");
    // A page a quarter of a second in, laid before the last.
    const std::string quarter = EmptyPage(tone.substr(14, 4), 44100 / 4);
    const std::string bytes = tone.substr(0, last) + quarter + tone.substr(last);
    const size_t moved = last + quarter.size();
    EXPECT_NEAR(AudioClip::FromOgg(bytes)->Length(), 0.5f, 0.01f);
    // Within the last page's header, in the middle of its body, and at its very end.
    for (const size_t at : {moved + 8, (moved + bytes.size()) / 2, bytes.size() - 1}) {
        std::string damaged = bytes;
        damaged[at] ^= 0x10;
        const AssetPtr<AudioClip> clip = AudioClip::FromOgg(damaged);
        ASSERT_TRUE(clip) << at;
        EXPECT_NEAR(clip->Length(), 0.25f, 0.01f) << at;
    }
}

}  // namespace
