#pragma once

#include "bake/image/Pixels.h"
#include "bake/model/Mesh.h"

namespace bake {

/// Draws meshes in the game's toon look, without a graphics card. They come in view space: x to the left, y up, z
/// towards the eye, in pixels from the canvas's middle.
class ToonCanvas {
public:
    explicit ToonCanvas(glm::ivec2 size);

    void Draw(const Mesh& mesh, const Pixels* texture = nullptr);
    /// Inks the silhouette, and more thinly the places where one shape passes in front of another.
    void Outline(float pixels);
    Pixels Finish() const { return _color.Shrunk(kOversampling); }

private:
    static constexpr int kOversampling = 3;

    void DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Pixels* texture);
    void InkBehind(glm::ivec2 centre, float radius, float depth);
    float& DepthAt(int x, int y) { return _depth[static_cast<size_t>(y) * _color.Size().x + x]; }

    Pixels _color;
    std::vector<float> _depth;
};

}  // namespace bake
