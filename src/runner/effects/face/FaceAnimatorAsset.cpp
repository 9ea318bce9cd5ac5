/*
 * Turns a cut-scene's time into a tick at 60 a second, so 0.5 seconds becomes tick 30, and sets
 * the eyes and the mouth to it.
 */
#include "runner/effects/face/FaceAnimatorAsset.h"

#include "runner/effects/face/CharacterFaceAnimator.h"

namespace {

constexpr float kTicksPerSecond = 60;

}  // namespace

void FaceAnimatorAsset::Evaluate(Ref<Node> bound, float time) {
    Ref<CharacterFaceAnimator> face = bound ? bound->GetInChildren<CharacterFaceAnimator>() : nullptr;
    if (!face) face = Scenes::FindFirst<CharacterFaceAnimator>();
    if (!face) return;
    for (const bool eyes : {true, false}) face->SetFrame(clipName, RoundToInt(time * kTicksPerSecond), eyes);
}
