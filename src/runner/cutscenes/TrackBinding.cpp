#include "runner/cutscenes/TrackBinding.h"

#include "platform/animation/SequencePlayer.h"

void BindTracksByPath(SequencePlayer& player) {
    for (const std::string& track : player.TrackNames()) {
        const size_t open = track.find('[');
        const size_t close = track.find(']');
        if (close == track.npos || open > close) continue;
        const std::string path = track.substr(0, open) + track.substr(close + 1);
        const std::string component = track.substr(open + 1, close - open - 1);
        Log::Info("Loading boss {} {}", path, component);
        const Ref<Node> node = player.Find(path);
        if (node && node->Get(component)) player.Bind(track, node);
    }
}
