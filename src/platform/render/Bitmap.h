#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

/// Pixels in memory, top row first: four bytes each (RGBA, straight alpha), or one for a distance field.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    int Channels = 4;
    std::vector<uint8_t> Pixels;

    Bitmap() = default;
    /// All zero.
    Bitmap(int width, int height, int channels = 4);

    /// Reads a PNG or JPEG file's bytes; nothing if they are corrupt.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    std::string EncodeJpeg(int quality = 90) const;

    bool Empty() const { return Pixels.empty(); }
    uint8_t* Row(int y) { return Pixels.data() + static_cast<size_t>(y) * Width * Channels; }
    const uint8_t* Row(int y) const { return Pixels.data() + static_cast<size_t>(y) * Width * Channels; }
    Color At(int x, int y) const;
    void FlipRows();
};

}  // namespace platform
