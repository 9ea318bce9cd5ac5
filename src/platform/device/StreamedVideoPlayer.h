#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Plays a video of a streaming service by its id. A desktop has no such service.
class StreamedVideoPlayer final : public Component {
public:
    Ref<Node> VideoScreen;
    bool AutoPlay = true;

    /// False, with a log line, if the video cannot be played.
    bool Play(int64_t videoId);

    PLATFORM_COMPONENT(StreamedVideoPlayer, Component, (VideoScreen, AutoPlay))
};

}  // namespace platform
