/*
 * Filters a character's clips once they are loaded and finds them by name. The lookups dereference
 * each entry unchecked, so they count on the null entries having been dropped.
 */
#include "runner/effects/face/FaceAnimationLibrary.h"

#include "platform/content/ContentCheck.h"

namespace Brackenloft::Animation {
namespace {

// One track may be empty, but not both, and a single frame of less than one tick rules out the
// whole clip.
bool IsPlayable(const FaceAnimationClip& clip) {
    const auto takesTime = [](const Frame& frame) { return frame.Duration >= 1; };
    if (clip.EyeFrames.empty() && clip.MouthFrames.empty()) return false;
    return std::ranges::all_of(clip.EyeFrames, takesTime) && std::ranges::all_of(clip.MouthFrames, takesTime);
}

}  // namespace

void FaceAnimationLibrary::OnLoaded() {
    // Nulls go first because the next filter dereferences each clip.
    std::erase(Clips, nullptr);
    std::erase_if(Clips, [](const std::shared_ptr<FaceAnimationClip>& clip) {
        if (IsPlayable(*clip)) return false;
        ReportContentProblem(clip->ClipName, "face clip '" + clip->ClipName + "' needs frames of at least one tick");
        return true;
    });
}

// If two clips share a name, the earlier one in the list wins.
std::shared_ptr<FaceAnimationClip> FaceAnimationLibrary::GetClip(std::string_view clipName) const {
    const auto found = std::ranges::find_if(Clips, [&](const auto& clip) { return clip->ClipName == clipName; });
    return found == Clips.end() ? nullptr : *found;
}

std::vector<std::string> FaceAnimationLibrary::GetAllClips() const {
    std::vector<std::string> names;
    for (const auto& clip : Clips) names.push_back(clip->ClipName);
    return names;
}

}  // namespace Brackenloft::Animation
