/*
 * Puts a record's clip, playback settings and queue state into one line of text.
 */
#include "services/audio/AudioVO.h"

std::string AudioVO::ToString() const {
    return fmt::format("ClipName: {}, Volume: {}, Delay: {}, FadeTime: {}, Loop: {}, Available: {}", ClipName, Volume, Delay, FadeTime, Loop ? "True" : "False", Available ? "True" : "False");
}
