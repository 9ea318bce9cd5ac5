#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <vector>

namespace bake {

/// An image with straight alpha, top row first.
class Pixels {
public:
    using Pixel = glm::u8vec4;

    Pixels() = default;
    explicit Pixels(glm::ivec2 size, Pixel fill = Pixel(0))
        : _size(size), _pixels(static_cast<size_t>(size.x) * size.y, fill) {}
    static Pixels FromPng(const std::string& bytes);
    std::string ToPng() const;

    glm::ivec2 Size() const { return _size; }
    Pixel& At(int x, int y) { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _size.x + x]; }
    /// Beyond the edge, the nearest pixel.
    Pixel Clamped(int x, int y) const;

    Pixels Shrunk(int factor) const;
    /// Gives clear pixels the colour of their neighbours, so that filtering leaves no dark fringe.
    void BleedColors();
    /// Blends another image over this opaque one.
    void Overlay(const Pixels& other, glm::ivec2 corner);

private:
    glm::ivec2 _size{0};
    std::vector<Pixel> _pixels;
};

}  // namespace bake
