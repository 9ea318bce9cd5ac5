#pragma once

#include <memory>
#include <string>

#include "platform/render/Bitmap.h"

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace platform {

/// Reads the pictures of a video file, one after another.
class VideoDecoder {
public:
    /// Loads the video libraries on a thread of their own, so that the first video need not wait for them.
    static void LoadLibrariesSoon();
    /// Null if the file is missing, or holds no picture that can be read, or the video libraries are missing.
    static std::unique_ptr<VideoDecoder> Open(const std::string& path);
    ~VideoDecoder();

    /// Moves on to the next picture; false at the end.
    bool Advance();
    /// The time at which the current picture gives way to the next.
    double EndTime() const { return _picturesRead * _secondsPerPicture; }
    Bitmap Picture(int width, int height);

private:
    VideoDecoder() = default;

    AVFormatContext* _file = nullptr;
    AVCodecContext* _codec = nullptr;
    AVPacket* _packet = nullptr;
    AVFrame* _frame = nullptr;
    SwsContext* _scaler = nullptr;
    int _stream = 0;
    int _picturesRead = 0;
    double _secondsPerPicture = 1.0 / 30;
};

}  // namespace platform
