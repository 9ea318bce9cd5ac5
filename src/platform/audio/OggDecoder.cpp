#include "platform/audio/OggDecoder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <array>

namespace platform {
namespace {

constexpr std::string_view kCapture = "OggS";
constexpr size_t kPageHeaderBytes = 27;

uint32_t ReadLittle(std::string_view bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

/// The checksum of an Ogg page: CRC-32 with the polynomial 0x04C11DB7, unreflected, over the page with its own
/// checksum field read as zero. The body is taken four bytes at a time, each table giving what a byte does to the
/// remainder as it passes under one, two or three more.
uint32_t PageChecksum(std::string_view page) {
    static const std::array<std::array<uint32_t, 256>, 4> tables = [] {
        std::array<std::array<uint32_t, 256>, 4> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit) r = r & 0x80000000u ? r << 1 ^ 0x04C11DB7u : r << 1;
            entries[0][i] = r;
        }
        for (size_t table = 1; table < entries.size(); ++table) {
            for (uint32_t i = 0; i < 256; ++i) {
                const uint32_t before = entries[table - 1][i];
                entries[table][i] = before << 8 ^ entries[0][before >> 24];
            }
        }
        return entries;
    }();
    constexpr size_t kChecksumAt = 22, kChecksumBytes = 4;
    uint32_t crc = 0;
    const auto add = [&](unsigned char byte) { crc = crc << 8 ^ tables[0][(crc >> 24 ^ byte) & 0xFF]; };
    const auto byteAt = [&](size_t i) { return static_cast<uint32_t>(static_cast<unsigned char>(page[i])); };
    for (size_t i = 0; i < kChecksumAt; ++i) add(static_cast<unsigned char>(page[i]));
    for (size_t i = 0; i < kChecksumBytes; ++i) add(0);
    size_t i = kChecksumAt + kChecksumBytes;
    for (; i + 4 <= page.size(); i += 4) {
        crc ^= byteAt(i) << 24 | byteAt(i + 1) << 16 | byteAt(i + 2) << 8 | byteAt(i + 3);
        crc = tables[3][crc >> 24] ^ tables[2][crc >> 16 & 0xFF] ^ tables[1][crc >> 8 & 0xFF] ^ tables[0][crc & 0xFF];
    }
    for (; i < page.size(); ++i) add(static_cast<unsigned char>(page[i]));
    return crc;
}

/// The length of a whole, undamaged page at the start of `bytes`, or zero.
size_t PageLength(std::string_view bytes) {
    if (bytes.size() < kPageHeaderBytes || !bytes.starts_with(kCapture) || bytes[4] != 0) return 0;
    const auto segments = static_cast<unsigned char>(bytes[26]);
    if (bytes.size() < kPageHeaderBytes + segments) return 0;
    size_t length = kPageHeaderBytes + segments;
    for (size_t i = 0; i < segments; ++i) length += static_cast<unsigned char>(bytes[kPageHeaderBytes + i]);
    if (bytes.size() < length || PageChecksum(bytes.substr(0, length)) != ReadLittle(bytes, 22, 4)) return 0;
    return length;
}

}  // namespace

std::optional<OggSummary> OggDecoder::Summarise(std::string_view bytes) {
    // The first page holds the identification header alone: its type, "vorbis", a version of 0, then the channels
    // and the rate.
    constexpr std::string_view kIdentification("\x01vorbis\0\0\0\0", 11);
    const size_t first = PageLength(bytes);
    if (first == 0) return std::nullopt;
    const size_t packet = kPageHeaderBytes + static_cast<unsigned char>(bytes[26]);
    if (first < packet + 16 || bytes.substr(packet, kIdentification.size()) != kIdentification) return std::nullopt;
    OggSummary summary;
    summary.Channels = static_cast<unsigned char>(bytes[packet + 11]);
    summary.Rate = static_cast<int>(ReadLittle(bytes, packet + 12, 4));

    // The last whole page of this stream on which a packet ends gives the position of the last sample. Pages of
    // another stream, chained on or laid between, count their own samples; one on which no packet ends counts none
    // and says so with a position of all ones.
    const uint32_t stream = ReadLittle(bytes, 14, 4);
    for (size_t at = bytes.size() - kPageHeaderBytes + 1; at-- > 0;) {
        // The walk may pass back over a whole page; its first letter alone rules out nearly every place.
        if (bytes[at] != kCapture[0] || bytes.compare(at, kCapture.size(), kCapture) != 0 ||
            ReadLittle(bytes, at + 14, 4) != stream)
            continue;
        const uint32_t low = ReadLittle(bytes, at + 6, 4), high = ReadLittle(bytes, at + 10, 4);
        if ((low & high) == OggSummary::kUnknownFrames || PageLength(bytes.substr(at)) == 0) continue;
        // As the decoder counts: a position past 32 bits is as long as it can tell.
        summary.Frames = high == 0 ? low : 0xFFFFFFFEu;
        break;
    }
    return summary.Playable() ? std::optional(summary) : std::nullopt;
}

OggDecoder::OggDecoder(std::string_view bytes)
    : _file(stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()),
                                   nullptr, nullptr)) {
    if (!_file) return;
    const stb_vorbis_info info = stb_vorbis_get_info(_file);
    _shape = {info.channels, static_cast<int>(info.sample_rate), stb_vorbis_stream_length_in_samples(_file)};
}

OggDecoder::~OggDecoder() {
    if (_file) stb_vorbis_close(_file);
}

void OggDecoder::Seek(double seconds) {
    if (seconds > 0) stb_vorbis_seek(_file, std::min(static_cast<unsigned>(seconds * _shape.Rate), _shape.Frames - 1));
}

size_t OggDecoder::Read(std::span<int16_t> samples, bool loop) {
    size_t written = 0;
    bool justRewound = false;
    while (written < samples.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(_file, _shape.Channels, samples.data() + written,
                                                                    static_cast<int>(samples.size() - written));
        written += static_cast<size_t>(frames) * _shape.Channels;
        // A damaged file may give nothing even from its start.
        if (frames == 0 && (!loop || justRewound)) break;
        justRewound = frames == 0;
        if (justRewound) stb_vorbis_seek_start(_file);
    }
    return written;
}

}  // namespace platform
