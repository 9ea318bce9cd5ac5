/*
 * Plays a clip through a Puppet and is in the system's list only while it has one. Play binds a
 * clip the first time it is used, and Advance moves the clock, shows the pose and sends events.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/core/Time.h"

namespace platform {

void ClipPlayer::OnDisable() {
    Play(nullptr);
}

void ClipPlayer::Play(const AssetPtr<AnimationClip>& clip) {
    _clip = clip;
    // The nodes keep the last pose, as nothing is put back to rest.
    if (!clip) return AnimationSystem::Leave(AnimationSystem::Get().ClipPlayers, this);
    AnimationSystem::Join(AnimationSystem::Get().ClipPlayers, this);
    if (!_bound.Contains(clip)) _bound[clip] = _puppet.Bind(GetNode(), clip->Tracks);
    _elapsed = 0;
    _fresh = true;
    ShowPose();
}

void ClipPlayer::Advance() {
    if (!_clip || !ActiveAndEnabled()) return;
    const AssetPtr<AnimationClip> clip = _clip;
    const float from = std::exchange(_fresh, false) ? -1 : _elapsed;
    _elapsed += Time::Delta();
    ShowPose();
    // Stops before the events go out, so that a clip started by one of them is not stopped here.
    // The local copy keeps the finished clip at hand.
    if (!clip->Loop && _elapsed >= clip->Length) Play(nullptr);
    clip->SendEvents(GetNode(), from, _elapsed);
}

void ClipPlayer::ShowPose() {
    _pose = _puppet.Rest();
    _puppet.Sample(_bound[_clip], _clip->TimeAfter(_elapsed), 1, _pose);
    _puppet.Apply(_pose);
}

}  // namespace platform
