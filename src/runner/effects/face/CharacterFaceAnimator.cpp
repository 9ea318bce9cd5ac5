/*
 * Draws a face by writing sheet offsets and pupil positions into one material. The update loop
 * counts down two timers, one that plays the blink clip and one that starts a glance. A clip runs
 * as two routines, one for the eyes and one for the mouth, so that a held mouth can stay while the
 * eyes go on. Pupil tweens are keyed to the material, which is how a new glance, a pupil reset or
 * disabling stops them.
 */
#include "runner/effects/face/CharacterFaceAnimator.h"

#include "app/util/ListExtension.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "platform/tween/Tween.h"

namespace Brackenloft::Animation {
namespace {

constexpr std::string_view kBlink = "Blink";
constexpr bool kEyes = true;
constexpr bool kMouth = false;
constexpr int kSheetColumns = 8;
constexpr int kRestingEyes = 0;
constexpr int kRestingMouth = 32;
constexpr float kTickSeconds = 0.025f;
constexpr float kPupilResetSeconds = 0.1f;
const Vec2 kGlanceSeconds{0.05f, 0.15f};
const Vec2 kGlanceHoldSeconds{0.3f, 1.5f};

float SecondsToNextBlink() {
    return ListExtension::Random<float>({2, 3, 4});
}

float SecondsToNextGlance() {
    return ListExtension::Random<float>({1, 2, 3});
}

}  // namespace

void CharacterFaceAnimator::Start() {
    BrackenBehaviour::Start();
    if (!MeshTarget) MeshTarget = Find<CharacterRenderer>(TargetPath);
    if (!MeshTarget) return SetEnabled(false);
    // A material that `ResetMaterial` or `SetFrame` has already put in place is kept.
    if (!_material) _material = MeshTarget->OwnMaterial();
    ShowCell(kRestingEyes, kEyes);
    ShowCell(kRestingMouth, kMouth);
    _material->SetFloat("_PupilX", 0);
    _material->SetFloat("_PupilY", 0);
    // Only the blink waits at first: the glance timer still stands at zero, so the first update
    // glances at once.
    _t = SecondsToNextBlink();
}

void CharacterFaceAnimator::OnDisable() {
    Tween::KillAll(_material.Get());
    BrackenBehaviour::OnDisable();
}

void CharacterFaceAnimator::UpdateLoop() {
    BrackenBehaviour::UpdateLoop();
    // `Start` switches the component off when it finds no renderer, and then there may be no
    // material for a glance to write to.
    if (!ActiveAndEnabled()) return;
    if (_t <= 0) {
        PlayAnimation(kBlink, false, false);
        _t = SecondsToNextBlink();
    }
    _t -= Time::Delta();
    if (_p <= 0) {
        Glance();
        _p = SecondsToNextGlance();
    }
    _p -= Time::Delta();
}

void CharacterFaceAnimator::Glance() {
    // A glance can follow the last one after 1 second, while the way back may wait up to 1.5
    // seconds, so older tweens have to go first.
    Tween::KillAll(_material.Get());
    const float x = Random::Range(-PupilLookAmount, PupilLookAmount);
    const float y = Random::Range(-PupilLookAmount, PupilLookAmount);
    const float seconds = Random::Range(kGlanceSeconds.x, kGlanceSeconds.y);
    MovePupils({InversePupilLook ? -x : x, y}, seconds, 0);
    // The wait of at least 0.3 seconds outlasts the longest way out, 0.15 seconds, so the two
    // tweens do not move the pupils at the same time.
    MovePupils(Vec2(EyeIdlePos), seconds, Random::Range(kGlanceHoldSeconds.x, kGlanceHoldSeconds.y));
}

void CharacterFaceAnimator::MovePupils(Vec2 to, float seconds, float delay) {
    Material* material = _material.Get();
    const auto get = [material] { return Vec2(material->GetFloat("_PupilX"), material->GetFloat("_PupilY")); };
    const auto set = [material](Vec2 look) {
        material->SetFloat("_PupilX", look.x);
        material->SetFloat("_PupilY", look.y);
    };
    Tween::To(material, get, set, to, seconds).Eased(Ease::InOutQuad).Delay(delay);
}

std::shared_ptr<FaceAnimationClip> CharacterFaceAnimator::FindClip(std::string_view clipName) const {
    return AnimationLibrary ? AnimationLibrary->GetClip(clipName) : nullptr;
}

void CharacterFaceAnimator::PlayAnimation(std::string_view clipName, bool, bool resetsPupilLook) {
    // A blink leaves a held mouth alone. This comes before the lookup, so even an unknown name
    // ends the hold.
    if (clipName != kBlink) _holding = false;
    if (resetsPupilLook) {
        Tween::KillAll(_material.Get());
        MovePupils(Vec2(EyeIdlePos), kPupilResetSeconds, 0);
        _p = 0;
    }
    const std::shared_ptr<FaceAnimationClip> clip = FindClip(clipName);
    if (!clip || !GetNode().ActiveInHierarchy()) return;
    eyeAnimation.Stop();
    eyeAnimation = Run(PlayTrack(clip, kEyes));
    // While a mouth is held, the clip plays on the eyes only.
    if (_holding) return;
    mouthAnimation.Stop();
    mouthAnimation = Run(PlayTrack(clip, kMouth));
}

// The routine shares ownership of the clip, so the frames outlive its waits even if the library
// lets go of them. A frame of 4 ticks stays for 0.1 seconds, and the last cell remains on show
// when the track ends.
Routine CharacterFaceAnimator::PlayTrack(std::shared_ptr<FaceAnimationClip> clip, bool eyes) {
    if (!_material) co_return;
    for (const Frame& frame : clip->Track(eyes)) {
        ShowCell(frame.FrameNumber, eyes);
        co_await Seconds(static_cast<float>(frame.Duration) * kTickSeconds);
    }
}

void CharacterFaceAnimator::PlayAndHold(std::string_view clipName) {
    const std::shared_ptr<FaceAnimationClip> clip = FindClip(clipName);
    if (!_material || !clip || clip->MouthFrames.empty()) return;
    _holding = true;
    ShowCell(clip->MouthFrames.front().FrameNumber, kMouth);
}

void CharacterFaceAnimator::PlayRandomAnimation() {
    if (AnimationLibrary) PlayAnimation(ListExtension::RandomOrDefault(AnimationLibrary->GetAllClips()), true, false);
}

void CharacterFaceAnimator::SetFrame(std::string_view clipName, int tick, bool eyes) {
    // A cut-scene may ask for a frame before `Start` has fetched the material.
    if (!_material && MeshTarget) _material = MeshTarget->OwnMaterial();
    const std::shared_ptr<FaceAnimationClip> clip = FindClip(clipName);
    if (!_material || !clip || clip->Track(eyes).empty()) return;
    const std::vector<Frame>& frames = clip->Track(eyes);
    size_t index = 0;
    for (int ticks = 0; ticks < tick && index + 1 < frames.size();) ticks += frames[++index].Duration;
    ShowCell(frames[index].FrameNumber, eyes);
}

// The result is a length in ticks, not a count of frames: durations of 2 and 3 give 5. An unknown
// clip gives 0.
int CharacterFaceAnimator::GetFramesForClip(std::string_view clipName, bool eyes) const {
    int ticks = 0;
    if (const std::shared_ptr<FaceAnimationClip> clip = FindClip(clipName)) {
        for (const Frame& frame : clip->Track(eyes)) ticks += frame.Duration;
    }
    return ticks;
}

// The material must not be null, as its name is read first. Cells already on show are not copied
// to it; it gets them with the next `ShowCell`.
void CharacterFaceAnimator::ResetMaterial(AssetPtr<Material> material) {
    Log::Info("{}", material->AssetName());
    _material = std::move(material);
}

// Cells are numbered along the rows, and a lower row needs a negative offset: cell 10 is column 2
// of row 1, which gives (0.25, -0.125). A negative number shows cell 0.
void CharacterFaceAnimator::ShowCell(int cell, bool eyes) {
    cell = std::max(cell, 0);
    const Vec2 offset = Vec2(cell % kSheetColumns, -(cell / kSheetColumns)) / static_cast<float>(kSheetColumns);
    _material->SetVector(eyes ? "_EyeOffset" : "_MouthOffset", Vec4(offset, 0, 0));
}

}  // namespace Brackenloft::Animation
