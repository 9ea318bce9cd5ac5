#pragma once

#include "app/Game.h"

namespace Brackenloft::Animation {

/// One cell of a face sheet, held for some ticks.
struct Frame {
    int FrameNumber = 0;
    int Duration = 1;

    PLATFORM_RECORD(Frame, (FrameNumber, Duration))
};

/// The cells that the eyes and the mouth go through. An empty track leaves that part of the face alone.
struct FaceAnimationClip {
    std::string ClipName;
    std::vector<Frame> EyeFrames;
    std::vector<Frame> MouthFrames;

    const std::vector<Frame>& Track(bool eyes) const { return eyes ? EyeFrames : MouthFrames; }

    PLATFORM_RECORD(FaceAnimationClip, (ClipName, EyeFrames, MouthFrames))
};

/// A character's face clips.
class FaceAnimationLibrary final : public Asset {
public:
    std::vector<std::shared_ptr<FaceAnimationClip>> Clips;

    /// Empty if there is none of that name.
    std::shared_ptr<FaceAnimationClip> GetClip(std::string_view clipName) const;
    std::vector<std::string> GetAllClips() const;
    /// Shares the clips of another library.
    void Clone(const FaceAnimationLibrary& other) { Clips = other.Clips; }

    /// Refuses a clip without frames, or with one that takes no time.
    void OnLoaded() override;

    PLATFORM_ASSET(FaceAnimationLibrary, Asset, (Clips))
};

}  // namespace Brackenloft::Animation
