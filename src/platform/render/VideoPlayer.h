#pragma once

#include "platform/core/Files.h"
#include "platform/scene/Component.h"

namespace platform {

class RenderTexture;
class VideoDecoder;

/// Plays the pictures of a video file into a render texture, in real time.
class VideoPlayer final : public Component {
public:
    /// The file's path.
    std::string Url;
    bool Looping = false;
    AssetPtr<RenderTexture> Target;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Starts from the beginning. A missing or corrupt file gives a line in the log, and nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return _decoder != nullptr; }

    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void ShowPicture();

    std::unique_ptr<VideoDecoder> _decoder;
    double _time = 0;

    PLATFORM_COMPONENT(VideoPlayer, Component, (Url, Looping))
};

}  // namespace platform
