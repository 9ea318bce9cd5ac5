/*
 * Reads a child's path and a component's name out of track names and binds each such track to its
 * node. Tracks without the marker, or whose node or component isn't found, are left unbound for
 * the caller to bind by name.
 */
#include "runner/cutscenes/TrackBinding.h"

#include "app/util/StringExtension.h"
#include "platform/animation/SequencePlayer.h"

std::optional<TrackPath> ParseTrackPath(const std::string& track) {
    const size_t open = track.find('[');
    const size_t close = track.find(']');
    if (open == track.npos || close == track.npos || close < open) return std::nullopt;
    // The marker runs from "[" up to "]": "Rig/Seat[Animator]" names the animator of the child Rig/Seat.
    const std::string marker = track.substr(open, close - open);
    TrackPath parsed{StringExtension::Replace(track, marker, ""), marker.substr(1)};
    // The marker stops short of its closing bracket, so taking "[Animator" out of
    // "Rig/Seat[Animator]" leaves "Rig/Seat]", and the bracket must still go.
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
