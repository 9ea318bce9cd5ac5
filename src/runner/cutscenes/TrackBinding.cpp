#include "runner/cutscenes/TrackBinding.h"

#include "platform/animation/SequencePlayer.h"

namespace {

void EraseAll(std::string& text, std::string_view part) {
    for (size_t at = text.find(part); !part.empty() && at != text.npos; at = text.find(part, at))
        text.erase(at, part.size());
}

}  // namespace

std::optional<TrackPath> ParseTrackPath(const std::string& track) {
    const size_t open = track.find('[');
    const size_t close = track.find(']');
    if (open == track.npos || close == track.npos || close < open) return std::nullopt;
    // The marker runs from "[" up to "]": "Rig/Seat[Animator]" names the animator of the child Rig/Seat.
    const std::string marker = track.substr(open, close - open);
    TrackPath parsed{track, marker.substr(1)};
    EraseAll(parsed.Path, marker);
    std::erase(parsed.Path, '[');
    std::erase(parsed.Path, ']');
    return parsed;
}

void BindTracksByPath(SequencePlayer& player) {
    for (const std::string& track : player.TrackNames()) {
        const std::optional<TrackPath> parsed = ParseTrackPath(track);
        if (!parsed) continue;
        Log::Info("Loading boss {} {}", parsed->Path, parsed->Component);
        const Ref<Node> node = player.Find(parsed->Path);
        if (node && node->Get(parsed->Component)) player.Bind(track, node);
    }
}
