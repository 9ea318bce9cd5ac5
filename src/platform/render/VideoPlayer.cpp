/*
 * Real time picks the picture: Update moves the decoder on until the clock falls within a picture,
 * and only that one reaches the target.
 */
#include "platform/render/VideoPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/VideoDecoder.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play() {
    _time = 0;
    _decoder = VideoDecoder::Open(Url);
    if (!_decoder) return Log::Error("The video {} cannot be played", Url);
    ShowPicture();
}

void VideoPlayer::Stop() { _decoder.reset(); }

void VideoPlayer::Update() {
    if (!_decoder) return;
    _time += Time::RealDelta();
    if (_time < _decoder->EndTime()) return;
    // At 30 pictures a second, a first step of 0.11 s advances three times and shows just the
    // fourth.
    while (_time >= _decoder->EndTime()) {
        // Must leave here, since Stop empties `_decoder`.
        if (!_decoder->Advance()) return Looping ? Play() : Stop();
    }
    ShowPicture();
}

void VideoPlayer::ShowPicture() {
    if (Target) Target->Fill(_decoder->Picture(Target->Width(), Target->Height()));
}

}  // namespace platform
