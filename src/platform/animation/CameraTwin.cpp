/*
 * Copies a brain's shot to another camera and hooks that camera into the stack of the brain's own.
 * Show is shared with CameraBrain, which uses it for its own node.
 */
#include "platform/animation/CameraTwin.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/render/Camera.h"

namespace platform {

void CameraTwin::Show(Node& node, const CameraBrain::Shot& shot) {
    node.SetPosition(shot.Position);
    node.SetRotation(shot.Rotation);
    if (const Ref<Camera> camera = node.Get<Camera>()) camera->FieldOfView = shot.FieldOfView;
}

void CameraTwin::Follow(const CameraBrain& brain) {
    Show(GetNode(), brain.CurrentShot());
    const Ref<Camera> own = Get<Camera>();
    const Ref<Camera> base = brain.Get<Camera>();
    // Runs each frame, so a camera that is already in the stack is not added again.
    if (!own || !base || std::ranges::count(base->Stack, own) > 0) return;
    const auto above = [&](const Ref<Camera>& other) { return other && (!other->Get<CameraTwin>() || other->Depth > own->Depth); };
    // Goes before the first camera that is no twin or is a deeper twin: depth 2 lands between
    // twins of depth 1 and 3.
    base->Stack.insert(std::ranges::find_if(base->Stack, above), own);
}

void CameraTwin::OnEnable() {
    AnimationSystem::Join(AnimationSystem::Get().Twins, this);
}

void CameraTwin::OnDisable() {
    AnimationSystem::Leave(AnimationSystem::Get().Twins, this);
}

}  // namespace platform
