#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

struct stb_vorbis;

namespace platform {

/// What the first and last pages of an Ogg Vorbis file tell, read without setting up a decoder.
struct OggSummary {
    int Channels = 0;
    int Rate = 0;
    unsigned Frames = 0;

    /// Mono or stereo, with a rate, and a length that is known and not zero.
    bool Playable() const {
        return (Channels == 1 || Channels == 2) && Rate > 0 && Frames > 0 && Frames != kUnknownFrames;
    }
    double Seconds() const { return static_cast<double>(Frames) / Rate; }

    /// A position of all ones, which counts no samples.
    static constexpr unsigned kUnknownFrames = 0xFFFFFFFFu;
};

/// Reads samples out of an Ogg Vorbis file in memory, which must outlive it.
class OggDecoder {
public:
    /// Empty unless the file starts as mono or stereo Vorbis and ends on a whole page that counts its samples. Far
    /// cheaper than opening a decoder, which builds the file's code books.
    static std::optional<OggSummary> Summarise(std::string_view bytes);

    explicit OggDecoder(std::string_view bytes);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;

    /// The rest may be used only if this holds.
    bool Valid() const { return _file && _shape.Playable(); }
    int Channels() const { return _shape.Channels; }
    int Rate() const { return _shape.Rate; }
    double Seconds() const { return _shape.Seconds(); }

    void Seek(double seconds);
    /// Fills `samples`, interleaved, and returns how many it wrote: fewer only at the end of a sound that does not
    /// loop.
    size_t Read(std::span<int16_t> samples, bool loop);

private:
    stb_vorbis* _file;
    OggSummary _shape;
};

}  // namespace platform
