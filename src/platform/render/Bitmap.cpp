/*
 * Converts between PNG or JPEG bytes and raw pixels through the stb libraries, and works on
 * bitmaps in memory. Decoding checks the signature, then the size in the header, before it unpacks
 * any pixels.
 */
#include "platform/render/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {
namespace {

constexpr int kMaxSide = 8192;

// The stb writers call this with each piece of output, so it must append rather than assign.
void AppendBytes(void* text, void* data, int size) {
    static_cast<std::string*>(text)->append(static_cast<const char*>(data), size);
}

}  // namespace

Bitmap::Bitmap(int width, int height, int channels)
    : Width(width), Height(height), Channels(channels), Pixels(static_cast<size_t>(width) * height * channels) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    // Pictures come from the network too, so the decoder's other formats stay out of reach.
    if (!bytes.starts_with("\x89PNG") && !bytes.starts_with("\xFF\xD8")) return std::nullopt;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(data, size, &width, &height, &channels)) return std::nullopt;
    // Checked before the pixels are allocated: even the largest picture allowed takes 8192 * 8192
    // * 4 bytes, or 256 MiB.
    if (width > kMaxSide || height > kMaxSide) return std::nullopt;

    // The last argument makes stb deliver RGBA whatever the file holds. The channel count it
    // writes back is still the file's own, so the bitmap doesn't use it.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (!pixels) return std::nullopt;
    Bitmap bitmap(width, height);
    std::copy_n(pixels, bitmap.Pixels.size(), bitmap.Pixels.begin());
    stbi_image_free(pixels);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string bytes;
    if (!Empty()) stbi_write_png_to_func(AppendBytes, &bytes, Width, Height, Channels, Pixels.data(), 0);
    return bytes;
}

std::string Bitmap::EncodeJpeg(int quality) const {
    std::string bytes;
    if (!Empty()) stbi_write_jpg_to_func(AppendBytes, &bytes, Width, Height, Channels, Pixels.data(), quality);
    return bytes;
}

Color Bitmap::At(int x, int y) const {
    const uint8_t* pixel = Row(y) + x * Channels;
    if (Channels == 1) return Color::White().WithAlpha(pixel[0] / 255.0f);
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Bitmap::FlipRows() {
    // With an odd height the middle row stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < Height / 2; ++y) std::swap_ranges(Row(y), Row(y + 1), Row(Height - 1 - y));
}

}  // namespace platform
