#include "platform/render/VideoDecoder.h"

#include <dlfcn.h>

#include <thread>

#include "platform/core/Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform {
namespace {

// The video libraries bring a hundred more with them, which would take longer to load than all else before the first
// frame; so they are loaded when first wanted, or on a thread soon after the start.

#define VIDEO_CALLS(CALL)                        \
    CALL(avutil, av_log_set_level)               \
    CALL(avutil, av_frame_alloc)                 \
    CALL(avutil, av_frame_free)                  \
    CALL(avcodec, av_packet_alloc)               \
    CALL(avcodec, av_packet_free)                \
    CALL(avcodec, av_packet_unref)               \
    CALL(avcodec, avcodec_alloc_context3)        \
    CALL(avcodec, avcodec_free_context)          \
    CALL(avcodec, avcodec_open2)                 \
    CALL(avcodec, avcodec_parameters_to_context) \
    CALL(avcodec, avcodec_receive_frame)         \
    CALL(avcodec, avcodec_send_packet)           \
    CALL(avformat, av_find_best_stream)          \
    CALL(avformat, av_read_frame)                \
    CALL(avformat, avformat_close_input)         \
    CALL(avformat, avformat_find_stream_info)    \
    CALL(avformat, avformat_open_input)          \
    CALL(swscale, sws_freeContext)               \
    CALL(swscale, sws_getCachedContext)          \
    CALL(swscale, sws_scale)

/// The calls, each as found in its library.
struct VideoLibraries {
#define DECLARE(library, name) decltype(&::name) name = nullptr;
    VIDEO_CALLS(DECLARE)
#undef DECLARE
};

/// The library of that name, of the version that the game was built with; null, with a line in the log, if missing.
void* OpenLibrary(const char* name, int version) {
    const std::string file = fmt::format("lib{}.so.{}", name, version);
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) Log::Error("The video library {} is missing: {}", file, dlerror());
    return library;
}

std::optional<VideoLibraries> OpenLibraries() {
    void* const avutil = OpenLibrary("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* const avcodec = OpenLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* const avformat = OpenLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* const swscale = OpenLibrary("swscale", LIBSWSCALE_VERSION_MAJOR);
    if (!avutil || !avcodec || !avformat || !swscale) return std::nullopt;
    VideoLibraries calls;
    bool complete = true;
#define FIND(library, name)                                                     \
    calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(library, #name)); \
    if (!calls.name) Log::Error("The video libraries lack {}", #name);          \
    complete = complete && calls.name;
    VIDEO_CALLS(FIND)
#undef FIND
    if (!complete) return std::nullopt;
    calls.av_log_set_level(AV_LOG_QUIET);
    return calls;
}

/// Null if the libraries are missing. They stay loaded until the program ends.
const VideoLibraries* Libraries() {
    static const std::optional<VideoLibraries> libraries = OpenLibraries();
    return libraries ? &*libraries : nullptr;
}

/// For a decoder, which exists only once the libraries are there.
const VideoLibraries& Av() {
    return *Libraries();
}

}  // namespace

void VideoDecoder::LoadLibrariesSoon() {
    std::thread(Libraries).detach();
}

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
    const VideoLibraries* av = Libraries();
    if (!av) return nullptr;
    std::unique_ptr<VideoDecoder> video(new VideoDecoder);
    // The prefix keeps a path that looks like an address off the network.
    if (av->avformat_open_input(&video->_file, ("file:" + path).c_str(), nullptr, nullptr) < 0) return nullptr;
    if (av->avformat_find_stream_info(video->_file, nullptr) < 0) return nullptr;
    const AVCodec* codec = nullptr;
    video->_stream = av->av_find_best_stream(video->_file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (video->_stream < 0) return nullptr;

    const AVStream& stream = *video->_file->streams[video->_stream];
    if (stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0) {
        video->_secondsPerPicture = 1 / av_q2d(stream.avg_frame_rate);
    }
    video->_codec = av->avcodec_alloc_context3(codec);
    video->_packet = av->av_packet_alloc();
    video->_frame = av->av_frame_alloc();
    if (av->avcodec_parameters_to_context(video->_codec, stream.codecpar) < 0) return nullptr;
    if (av->avcodec_open2(video->_codec, codec, nullptr) < 0 || !video->Advance()) return nullptr;
    return video;
}

VideoDecoder::~VideoDecoder() {
    const VideoLibraries& av = Av();
    av.sws_freeContext(_scaler);
    av.av_frame_free(&_frame);
    av.av_packet_free(&_packet);
    av.avcodec_free_context(&_codec);
    av.avformat_close_input(&_file);
}

bool VideoDecoder::Advance() {
    const VideoLibraries& av = Av();
    int status = 0;
    while ((status = av.avcodec_receive_frame(_codec, _frame)) == AVERROR(EAGAIN)) {
        if (av.av_read_frame(_file, _packet) < 0) {
            // An empty packet makes the codec hand out the pictures that it holds back.
            if (av.avcodec_send_packet(_codec, nullptr) < 0) return false;
            continue;
        }
        if (_packet->stream_index == _stream) av.avcodec_send_packet(_codec, _packet);
        av.av_packet_unref(_packet);
    }
    ++_picturesRead;
    return status == 0;
}

Bitmap VideoDecoder::Picture(int width, int height) {
    const VideoLibraries& av = Av();
    // The scaler may write a little past the end of its last row.
    constexpr size_t kSlack = 64;
    Bitmap picture(width, height);
    _scaler =
        av.sws_getCachedContext(_scaler, _frame->width, _frame->height, static_cast<AVPixelFormat>(_frame->format),
                                width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return picture;
    const size_t size = picture.Pixels.size();
    picture.Pixels.resize(size + kSlack);
    uint8_t* planes[4] = {picture.Pixels.data()};
    const int strides[4] = {width * picture.Channels};
    av.sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    picture.Pixels.resize(size);
    return picture;
}

}  // namespace platform
