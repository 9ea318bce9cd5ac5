#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/gl/Attribute.h"
#include "platform/render/gl/FirstDraws.h"
#include "platform/render/gl/Program.h"

namespace platform {

/// Turns what a camera sees into commands for the device, drawing into whichever target is current.
class Painter {
public:
    FrameStats Stats;
    /// The part of the target, in its units, that drawing may change; the rest stays as it was.
    Rect Opening = kWholeScreen;
    /// Once this many triangles have been handed over, they go to the device at once; 0 leaves that to the device.
    int TrianglesPerFlush = 0;

    Painter();

    /// Null draws what lies on the screen. `background` is for a camera that draws first.
    void Paint(const Camera* camera, glm::ivec2 size, bool background);
    void Clear(Color color);
    /// Covers the picture with a material, or a target of that size with another picture.
    void Cover(const Material& material);
    void Cover(Texture& picture, glm::ivec2 size);
    /// Puts a picture of the target's own size on it, pixel for pixel and opaque: what covering black with it gives.
    void Copy(Texture& picture);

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
    /// `fog` is the share of the picture, from its foot, where the sky shows the fog alone.
    void PaintSky(const Camera& camera, float fog);
    void PaintCover(Texture* picture, Vec4 tint);
    void PaintScreenTriangle();
    /// Limits drawing to a part of the target and of the opening, in the target's units.
    void Scissor(Rect part) const;
    Program& Use(ProgramKind kind, bool inWorld);
    void BindTexture(Texture* texture);
    void Count(int triangles);
    /// Flushes what has been drawn so far.
    void HandOver();

    // In PainterMeshes.cpp.
    void PaintMeshes(const RenderQueue::Item& item, size_t firstInstance, size_t count, bool blended);
    void UseMaterial(const MeshDraw& draw, const Material& material);

    // In PainterShapes.cpp.
    void UploadShapes();
    void QueueBatch(const DrawList::Batch& batch);
    void FlushBatch();
    /// Whether a batch covers no pixel of the opening, and so would change none.
    bool OutsideOpening(const DrawList::Batch& batch) const;
    /// Whether a batch hides all that lies behind it wherever it draws, so that blending would change nothing.
    bool HidesBehind(const DrawList::Batch& batch) const;

    RenderQueue _queue;
    glm::ivec2 _size;
    int _trianglesUnflushed = 0;
    /// The device's fences (GLsync) behind the parts handed over that may still wait to be shaded, oldest first.
    std::array<void*, 2> _handedOver{};
    /// Whether the camera sees in perspective, so that pictures may be far away and small.
    bool _perspective = false;
    /// Whether a sprite of the camera shows only inside or outside the sprite masks.
    bool _spritesMasked = false;
    Vec4 _world;
    Vec4 _light;
    Color _fogColor;
    Color _objectTint;
    Color _skyTint;

    std::array<Program, static_cast<size_t>(ProgramKind::Count)> _programs;
    /// The program in use and the picture bound, for `_firstDraws`.
    ProgramKind _inUse = ProgramKind::Count;
    const Texture* _bound = nullptr;
    FirstDraws _firstDraws;
    Texture _white;
    Material _plainToon;
    std::vector<Instance> _instances;
    StreamBuffer _instanceBuffer;
    /// For each mesh drawn, where its indices start: in its mesh's own for one run of parts, else in `_gathered`,
    /// which holds those of its runs one after another.
    std::vector<size_t> _firstIndices;
    std::vector<uint32_t> _gathered;
    StreamBuffer _gatheredIndices;
    GpuObject _shapeArray;
    StreamBuffer _shapeVertices;
    StreamBuffer _shapeIndices;
    GpuObject _emptyArray;
    DrawList::Batch _waiting;
};

}  // namespace platform
