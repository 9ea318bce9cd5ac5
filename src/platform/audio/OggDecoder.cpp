#include "platform/audio/OggDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace platform {

OggDecoder::OggDecoder(std::string_view bytes)
    : _file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr)) {
    if (!_file) return;
    const stb_vorbis_info info = stb_vorbis_get_info(_file);
    _channels = info.channels;
    _rate = static_cast<int>(info.sample_rate);
    _frames = stb_vorbis_stream_length_in_samples(_file);
}

OggDecoder::~OggDecoder() {
    if (_file) stb_vorbis_close(_file);
}

void OggDecoder::Seek(double seconds) {
    if (seconds > 0) stb_vorbis_seek(_file, std::min(static_cast<unsigned>(seconds * _rate), _frames - 1));
}

size_t OggDecoder::Read(std::span<int16_t> samples, bool loop) {
    size_t written = 0;
    bool justRewound = false;
    while (written < samples.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_file, _channels, samples.data() + written,
                                                                    static_cast<int>(samples.size() - written));
        written += static_cast<size_t>(frames) * _channels;
        // A damaged file may give nothing even from its start.
        if (frames == 0 && (!loop || justRewound)) break;
        justRewound = frames == 0;
        if (justRewound) stb_vorbis_seek_start(_file);
    }
    return written;
}

}  // namespace platform
