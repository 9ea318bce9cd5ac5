/*
 * Turns PNG bytes into rows of four-byte pixels and back, and shrinks, bleeds and blends such
 * images in memory. Reads that may leave the image go through the clamping lookup, while writes
 * use plain indexing and must stay inside. Alpha is straight, so the steps that average or blend
 * weigh colours by it themselves.
 */
#include "bake/image/Pixels.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kChannels = 4;
constexpr int kBleedPixels = 3;

}  // namespace

Pixels Pixels::FromPng(const std::string& bytes) {
    glm::ivec2 size;
    // Asking for four channels makes the decoder add alpha where the file has none, so the copy
    // below can count on four bytes a pixel.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels);
    if (!data) throw std::runtime_error("not a readable image");
    Pixels image(size);
    std::memcpy(static_cast<void*>(image._pixels.data()), data, image._pixels.size() * kChannels);
    stbi_image_free(data);
    return image;
}

std::string Pixels::ToPng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &bytes, _size.x, _size.y, kChannels, _pixels.data(), 0);
    return bytes;
}

Pixels::Pixel Pixels::Clamped(int x, int y) const {
    return _pixels[static_cast<size_t>(std::clamp(y, 0, _size.y - 1)) * _size.x + std::clamp(x, 0, _size.x - 1)];
}

Pixels Pixels::Shrunk(int factor) const {
    Pixels small(glm::max(_size / factor, 1));
    for (int y = 0; y < small._size.y; ++y) {
        for (int x = 0; x < small._size.x; ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                const glm::ivec4 pixel = Clamped(x * factor + i % factor, y * factor + i / factor);
                // Weighing by alpha keeps the colour of clear pixels out of the average. With a
                // factor of 3, three opaque red samples among six clear ones give full red with an
                // alpha of 765 / 9 = 85.
                sum += glm::ivec4(glm::ivec3(pixel) * pixel.a, pixel.a);
            }
            small.At(x, y) =
                sum.a > 0 ? Pixel(glm::ivec3(sum) / sum.a, sum.a / (factor * factor)) : Clamped(x * factor, y * factor);
        }
    }
    return small;
}

void Pixels::BleedColors() {
    Pixels spread = *this;
    for (int round = 0; round < kBleedPixels; ++round) {
        // Each round reads a snapshot, so colour moves just one pixel a round however the loops
        // run. The copy marks filled pixels by their alpha, while the image itself keeps 0 there.
        const Pixels before = spread;
        for (int y = 0; y < _size.y; ++y) {
            for (int x = 0; x < _size.x; ++x) {
                for (int i = 0; i < 9 && spread.At(x, y).a == 0; ++i) {
                    const Pixel neighbour = before.Clamped(x + i % 3 - 1, y + i / 3 - 1);
                    if (neighbour.a == 0) continue;
                    spread.At(x, y) = neighbour;
                    At(x, y) = Pixel(glm::u8vec3(neighbour), 0);
                }
            }
        }
    }
}

void Pixels::Overlay(const Pixels& other, glm::ivec2 corner) {
    for (int y = 0; y < other._size.y; ++y) {
        for (int x = 0; x < other._size.x; ++x) {
            const glm::vec4 over = other.Clamped(x, y);
            Pixel& under = At(corner.x + x, corner.y + y);
            under = Pixel(glm::mix(glm::vec3(under), glm::vec3(over), over.a / 255), under.a);
        }
    }
}

}  // namespace bake
