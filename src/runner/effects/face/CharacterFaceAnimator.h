#pragma once

#include "app/framework/BrackenBehaviour.h"
#include "runner/effects/face/FaceAnimationLibrary.h"

namespace platform {
class CharacterRenderer;
class Material;
}  // namespace platform

namespace Brackenloft::Animation {

/// Plays face clips on a material that shows an eye cell and a mouth cell of a sheet, and blinks and glances by itself.
class CharacterFaceAnimator final : public BrackenBehaviour {
public:
    Ref<CharacterRenderer> MeshTarget;
    /// Where the face is, when `MeshTarget` is not given.
    std::string TargetPath;
    AssetPtr<FaceAnimationLibrary> AnimationLibrary;
    bool InversePupilLook = false;
    float PupilLookAmount = 0;
    float EyeIdlePos = 0;

    /// A new clip always takes over, forced or not; an unknown one changes no cell.
    void PlayAnimation(std::string_view clipName, bool force, bool resetsPupilLook);
    /// Shows the clip's first mouth until a clip other than a blink is played.
    void PlayAndHold(std::string_view clipName);
    void PlayRandomAnimation();
    /// Shows the cell that one track of a clip has at a tick.
    void SetFrame(std::string_view clipName, int tick, bool eyes);
    int GetFramesForClip(std::string_view clipName, bool eyes) const;
    void ResetMaterial(AssetPtr<Material> material);

    void Start() override;
    void UpdateLoop() override;
    void OnDisable() override;

private:
    std::shared_ptr<FaceAnimationClip> FindClip(std::string_view clipName) const;
    Routine PlayTrack(std::shared_ptr<FaceAnimationClip> clip, bool eyes);
    void ShowCell(int cell, bool eyes);
    void Glance();
    void MovePupils(Vec2 to, float seconds, float delay);

    AssetPtr<Material> _material;
    /// Seconds until the next blink, and until the next glance.
    float _t = 0;
    float _p = 0;
    bool _holding = false;
    RoutineHandle eyeAnimation;
    RoutineHandle mouthAnimation;

    PLATFORM_COMPONENT(CharacterFaceAnimator, BrackenBehaviour,
                       (MeshTarget, TargetPath, AnimationLibrary, InversePupilLook, PupilLookAmount, EyeIdlePos))
};

}  // namespace Brackenloft::Animation
