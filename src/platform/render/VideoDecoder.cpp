#include "platform/render/VideoDecoder.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace platform {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
    av_log_set_level(AV_LOG_QUIET);
    std::unique_ptr<VideoDecoder> video(new VideoDecoder);
    // The prefix keeps a path that looks like an address off the network.
    if (avformat_open_input(&video->_file, ("file:" + path).c_str(), nullptr, nullptr) < 0) return nullptr;
    if (avformat_find_stream_info(video->_file, nullptr) < 0) return nullptr;
    const AVCodec* codec = nullptr;
    video->_stream = av_find_best_stream(video->_file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (video->_stream < 0) return nullptr;

    const AVStream& stream = *video->_file->streams[video->_stream];
    if (stream.avg_frame_rate.num > 0 && stream.avg_frame_rate.den > 0) {
        video->_secondsPerPicture = 1 / av_q2d(stream.avg_frame_rate);
    }
    video->_codec = avcodec_alloc_context3(codec);
    video->_packet = av_packet_alloc();
    video->_frame = av_frame_alloc();
    if (avcodec_parameters_to_context(video->_codec, stream.codecpar) < 0) return nullptr;
    if (avcodec_open2(video->_codec, codec, nullptr) < 0 || !video->Advance()) return nullptr;
    return video;
}

VideoDecoder::~VideoDecoder() {
    sws_freeContext(_scaler);
    av_frame_free(&_frame);
    av_packet_free(&_packet);
    avcodec_free_context(&_codec);
    avformat_close_input(&_file);
}

bool VideoDecoder::Advance() {
    int status = 0;
    while ((status = avcodec_receive_frame(_codec, _frame)) == AVERROR(EAGAIN)) {
        if (av_read_frame(_file, _packet) < 0) {
            // An empty packet makes the codec hand out the pictures that it holds back.
            if (avcodec_send_packet(_codec, nullptr) < 0) return false;
            continue;
        }
        if (_packet->stream_index == _stream) avcodec_send_packet(_codec, _packet);
        av_packet_unref(_packet);
    }
    ++_picturesRead;
    return status == 0;
}

Bitmap VideoDecoder::Picture(int width, int height) {
    // The scaler may write a little past the end of its last row.
    constexpr size_t kSlack = 64;
    Bitmap picture(width, height);
    _scaler = sws_getCachedContext(_scaler, _frame->width, _frame->height, static_cast<AVPixelFormat>(_frame->format),
                                   width, height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!_scaler) return picture;
    const size_t size = picture.Pixels.size();
    picture.Pixels.resize(size + kSlack);
    uint8_t* planes[4] = {picture.Pixels.data()};
    const int strides[4] = {width * picture.Channels};
    sws_scale(_scaler, _frame->data, _frame->linesize, 0, _frame->height, planes, strides);
    picture.Pixels.resize(size);
    return picture;
}

}  // namespace platform
