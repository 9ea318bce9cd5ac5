/*
 * Refuses each video, logging its id and returning false.
 */
#include "platform/device/StreamedVideoPlayer.h"

#include "platform/core/Log.h"

namespace platform {

bool StreamedVideoPlayer::Play(int64_t videoId) {
    Log::Warning("The streamed video {} is unavailable", videoId);
    return false;
}

}  // namespace platform
