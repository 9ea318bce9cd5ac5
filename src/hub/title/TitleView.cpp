/*
 * Plays the title's opening as a set of delayed tweens that are all started together when the view
 * starts to show, so their order on screen comes from the delays at the top and not from the order
 * of the calls. Completion callbacks then start what must wait: the play button's handler and
 * pulse, and the subtitle's idle motion. Beside this it carries the music from intro to loop, and
 * the play button leads to the hub or to the profile choice.
 */
#include "hub/title/TitleView.h"

#include "app/startup/Services.h"
#include "app/view/VideoWipeTransition.h"
#include "localisation/CMS.h"
#include "platform/animation/Animator.h"
#include "platform/input/Keyboard.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "services/save/ReviewService.h"
#include "ui/BrackenUIButton.h"

class CharacterHubView;
class ProfileSelectView;

namespace {

// The opening, in seconds from the start of the screen.
constexpr float kOverlayAt = 0.1f;
constexpr float kBackgroundAt = 0.4f;
constexpr float kFirstHeroAt = 1;
constexpr float kLogoAt = 1.5f;
constexpr float kPlayButtonAt = 1.8f;
// Multiplied by the hero's index, so the line-up enters one after another.
constexpr float kHeroStagger = 0.1f;
constexpr float kBreathStagger = 0.2f;

constexpr float kEntrySeconds = 0.3f;
constexpr float kLogoSeconds = 0.2f;
constexpr float kBackgroundSeconds = 1.6f;
constexpr float kBreathSeconds = 2;
constexpr float kSubtitleSeconds = 1;
constexpr float kMusicFadeSeconds = 1;

constexpr float kBackgroundStartScale = 1.2f;
constexpr float kHeroStartScale = 0.2f;
constexpr float kLogoStartScale = 0.8f;
constexpr float kBreathScale = 1.01f;
constexpr float kSubtitleScale = 0.95f;
constexpr float kHoverHeight = 5;

constexpr float kLineDimAlpha = 0.5f;
constexpr float kLineBrightAlpha = 0.8f;
constexpr float kLineScale = 1.1f;

Tween Smooth(const Tween& tween) {
    return tween.Eased(Ease::InOutQuad);
}

// Yoyo runs each second pass backwards, so the value swings between its start and the target
// without a jump.
Tween ToAndFro(const Tween& tween) {
    return Smooth(tween).Loops(Tween::kForever, Loop::Yoyo);
}

// One round lasts 0.25 + 0.75 + 0.5 = 1.5 seconds. It ends on the alpha that is set here at the
// start, so the loop has no visible seam.
void Flicker(Ref<Image> line) {
    line->SetAlpha(kLineDimAlpha);
    Tween::Sequence(line)
        .Append(Smooth(Tween::Fade(line, 0, 0.25f)))
        .Append(Smooth(Tween::Fade(line, kLineBrightAlpha, 0.75f)))
        .Append(Smooth(Tween::Fade(line, kLineDimAlpha, 0.5f)))
        .Loops(Tween::kForever);
}

// Each `Join` runs beside the fade before it, so a round lasts twice `halfSeconds`: 1.5 seconds
// for 0.75. Alpha and scale both end where they began.
void Swell(Ref<Image> line, float halfSeconds) {
    line->SetAlpha(0);
    Tween::Sequence(line)
        .Append(Smooth(Tween::Fade(line, kLineBrightAlpha, halfSeconds)))
        .Join(Smooth(Tween::Scale(line, kLineScale, halfSeconds)))
        .Append(Smooth(Tween::Fade(line, 0, halfSeconds)))
        .Join(Smooth(Tween::Scale(line, 1, halfSeconds)))
        .Loops(Tween::kForever);
}

}  // namespace

void TitleView::Update() {
    if (Keyboard::BackPressed()) Runtime::RequestQuit();
}

void TitleView::OnShowStart(const Payload& payload) {
    BaseView::OnShowStart(payload);
    PlayButton = GetButtonForName("PlayButton");
    StartMusic();
    // Set before the first frame of the opening; `AnimateInScreen` brings it back to 1 between 0.4
    // and 2 seconds.
    BG->SetLocalScale(Vec3(kBackgroundStartScale));
    // The shortened code drops the region, so "fr" and "fr_CA" would both match. It is checked
    // only as the view starts to show.
    if (Services::CMS()->GetCurrentShortenedLanguage() == "fr") Logo->Sprite = FrenchLogo;
    AnimateInScreen();
    AnimateSpeedLines();
}

void TitleView::OnShowComplete() {
    BaseView::OnShowComplete();
    // Takes the place of the plain transition that `LogoIntroView` set for the way here, so later
    // changes of view use the wipe.
    _viewManager->SetOverrideLoadingView<VideoWipeTransition>();
}

void TitleView::OnHideStart() {
    // The channel belongs to the sound service and not to this view, so the handler is taken off
    // before the view goes.
    Services::Sound()->BGChannel->OnAudioComplete.Remove(this, &TitleView::PlayLoop);
    BaseView::OnHideStart();
}

void TitleView::StartMusic() {
    const Ref<AudioChannel> music = Services::Sound()->BGChannel;
    // If the intro is already running it is left alone, and the loop is queued when it ends.
    if (music->IsPlaying(Sounds::mainMusicIntro)) return music->OnAudioComplete.Add(this, &TitleView::PlayLoop);
    music->FadeOutAndStop(kMusicFadeSeconds);
    // Passing the intro's name acts as if the intro had just ended: the loop is queued directly,
    // behind the fading clip.
    PlayLoop(Sounds::mainMusicIntro);
}

void TitleView::PlayLoop(const std::string& clipName) {
    // The event passes the name of the clip that ended. Only the intro leads to the loop, so the
    // end of another clip queues nothing.
    if (clipName == Sounds::mainMusicIntro)
        Services::Sound()->BGChannel->PlayQueued(Sounds::mainMusicLoop, 1, /*loop=*/true);
}

void TitleView::AnimateInScreen() {
    for (const Ref<Image>& cover : Overlay->GetNode().GetAllInChildren<Image>()) {
        Smooth(Tween::Fade(cover, 0, kEntrySeconds)).Delay(kOverlayAt);
    }
    Tween::Scale(BG, 1, kBackgroundSeconds).Delay(kBackgroundAt);
    for (size_t i = 0; i < Characters.size(); ++i) AnimateInCharacter(i);
    AnimateInPlayButton();
    AnimateInLogo();
}

void TitleView::AnimateInCharacter(size_t index) {
    const Ref<RectTransform> hero = Characters[index];
    const Ref<Image> image = CharacterImages.at(index);
    const Vec2 end = EndPositions.at(index);
    // The start pose is set at once, because the tweens below wait for their delay and the hero
    // would be seen in its final place until then.
    hero->GetNode().SetLocalScale(Vec3(kHeroStartScale));
    hero->SetAnchoredPosition(StartPositions.at(index));
    image->SetAlpha(0);

    // The hero at index 2 enters at 1 + 2 * 0.1 = 1.2 seconds.
    const float entersAt = kFirstHeroAt + index * kHeroStagger;
    Tween::AnchorMove(hero, end, kEntrySeconds).Delay(entersAt);
    Tween::Scale(hero, 1, kEntrySeconds).Delay(entersAt);
    Tween::Fade(image, 1, kEntrySeconds).Delay(entersAt);

    // Breathing waits until the entry is over, as both drive the scale. The longer stagger also
    // puts the heroes out of step: index 2 begins at 1.2 + 0.3 + 0.4 = 1.9 seconds.
    const float breathesAt = entersAt + kEntrySeconds + index * kBreathStagger;
    ToAndFro(Tween::Scale(hero, kBreathScale, kBreathSeconds)).Delay(breathesAt);
    if (std::ranges::count(FlyingCharacters, hero) > 0) {
        // Based on `end.y` and not on the current position, which is still the start position when
        // this line runs.
        ToAndFro(Tween::AnchorMoveY(hero, end.y + kHoverHeight, kBreathSeconds)).Delay(breathesAt);
    }
}

void TitleView::AnimateInPlayButton() {
    PlayButton->GetNode().SetLocalScale({});
    // The animator is optional. It is switched off so that the tween alone drives the button's
    // scale.
    if (const auto animator = PlayButton->Get<Animator>()) animator->SetEnabled(false);
    Smooth(Tween::Scale(PlayButton, 1, kEntrySeconds)).Delay(kPlayButtonAt).OnComplete(this, [this] {
        // Attached only when the button has its full size, at 1.8 + 0.3 = 2.1 seconds, so earlier
        // presses do not reach `HandlePlayButton`.
        PlayButton->AddButtonPressedHandler(this, &TitleView::HandlePlayButton);
        PlayButton->Pulse(/*repeat=*/true, 0);
    });
}

void TitleView::AnimateInLogo() {
    Logo->SetAlpha(0);
    Subtitle->Alpha = 0;
    Logo->GetNode().SetLocalScale(Vec3(kLogoStartScale));
    Subtitle->GetNode().SetLocalScale(Vec3(kLogoStartScale));
    Smooth(Tween::Fade(Logo, 1, kLogoSeconds)).Delay(kLogoAt);
    Smooth(Tween::Scale(Logo, 1, kLogoSeconds)).Delay(kLogoAt);
    Smooth(Tween::Fade(Subtitle, 1, kLogoSeconds)).Delay(kLogoAt);
    // The four tweens share delay and length, so one callback is enough. It comes at 1.7 seconds,
    // when the subtitle's scale is free for the idle motion.
    Smooth(Tween::Scale(Subtitle, 1, kLogoSeconds)).Delay(kLogoAt).OnComplete(this, &TitleView::StartSubtitleIdle);
}

void TitleView::AnimateSpeedLines() {
    // `at` throws on a missing index, so the scene has to supply at least three lines. Their
    // rounds of 1.5, 1.5 and 2 seconds differ in shape or length.
    Flicker(SpeedLines.at(0));
    Swell(SpeedLines.at(1), 0.75f);
    Swell(SpeedLines.at(2), 1);
}

void TitleView::StartSubtitleIdle() {
    ToAndFro(Tween::Scale(Subtitle, kSubtitleScale, kSubtitleSeconds));
    Services::ReviewService()->RequestReview();
}

void TitleView::HandlePlayButton() {
    // A second press during the change would otherwise request another view.
    if (_viewManager->IsChangingView()) return;
    // The slot that was used last may have been deleted since.
    const auto save = Services::Save();
    const GameSave::Profile lastUsed = save->LastUsedSave();
    // Covers both no last used slot and one that exists without a created profile; either way the
    // player chooses first.
    if (!lastUsed || !lastUsed->Created) return RequestView<ProfileSelectView>();

    // The back key can lead here from the hub, with progress that is not on disk yet.
    if (save->ActiveProfile() == lastUsed) Services::Data()->Save();
    // The order matters: unsaved progress is written above, then the last used slot is loaded,
    // then the data of the profile that is active by now.
    save->LoadLastUsedSave();
    Services::Data()->LoadActiveProfile();
    RequestView<CharacterHubView>();
}
