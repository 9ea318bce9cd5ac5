#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/gl/Program.h"

namespace platform {

/// Turns what a camera sees into commands for the device, drawing into whichever target is current.
class Painter {
public:
    FrameStats Stats;

    Painter();

    /// Null draws what lies on the screen. `background` is for a camera that draws first.
    void Paint(const Camera* camera, glm::ivec2 size, bool background);
    void Clear(Color color);
    /// Covers the picture with a material, or with another picture.
    void Cover(const Material& material);
    void Cover(Texture& picture);

private:
    /// The rows of a mesh's matrix, and its tint.
    struct Instance {
        std::array<Vec4, 3> Rows;
        Vec4 Tint;
    };

    void ReadWorld(const Camera* camera);
    /// A picture first drawn waits for its file to be read; those of one frame are read on threads side by side.
    void StartReadingPictures();
    void Upload();
    void PaintItems(std::span<const RenderQueue::Item> items, size_t& instance, bool blended);
    void PaintSky(const Camera& camera);
    void PaintCover(Texture* picture, Vec4 tint);
    void PaintScreenTriangle();
    Program& Use(ProgramKind kind, bool inWorld);
    void BindTexture(Texture* texture);
    void Count(int triangles);

    // In PainterMeshes.cpp.
    void PaintMeshes(const RenderQueue::Item& item, size_t firstInstance, size_t count, bool blended);
    void UseMaterial(const MeshDraw& draw, const Material& material);

    // In PainterShapes.cpp.
    void UploadShapes();
    void QueueBatch(const DrawList::Batch& batch);
    void FlushBatch();

    RenderQueue _queue;
    glm::ivec2 _size;
    /// Whether the camera sees in perspective, so that pictures may be far away and small.
    bool _perspective = false;
    Vec4 _world;
    Vec4 _light;
    Color _fogColor;
    Color _objectTint;
    Color _skyTint;

    std::array<Program, static_cast<size_t>(ProgramKind::Count)> _programs;
    Texture _white;
    Material _plainToon;
    std::vector<Instance> _instances;
    GpuObject _instanceBuffer;
    GpuObject _shapeArray;
    GpuObject _shapeVertices;
    GpuObject _shapeIndices;
    GpuObject _emptyArray;
    DrawList::Batch _waiting;
};

}  // namespace platform
