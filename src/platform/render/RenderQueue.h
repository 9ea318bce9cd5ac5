#pragma once

#include <unordered_map>

#include "platform/render/DrawList.h"

namespace platform {

/// The whole pixels of a target of `size` that `part`, in its units, touches: the first of them and the one past the
/// last.
std::pair<glm::ivec2, glm::ivec2> TouchedPixels(Rect part, glm::ivec2 size);

class Camera;
class Material;
class Mesh;

/// A stretch of a mesh's triangles, in their order.
struct TriangleRun {
    uint32_t First = 0;
    uint32_t Count = 0;

    bool operator==(const TriangleRun&) const = default;
};

/// One mesh in one place.
struct MeshDraw {
    Mesh* Shape = nullptr;
    /// Null for plain toon shading.
    const Material* Look = nullptr;
    Mat4 Transform;
    Color Tint;
    int SortingOrder = 0;
    bool Backdrop = false;
};

/// What one camera, or the screen, is about to draw. Opaque meshes of sorting order 0 come first; everything else
/// follows by sorting order, then from far to near, then in the order it was added.
class RenderQueue {
public:
    /// Null in the screen's pass, where a world unit is a logical pixel from the bottom left.
    const Camera* GetCamera() const { return _camera; }
    /// The camera's axes in the world, for what faces it.
    Vec3 ViewRight() const { return Vec3(_eye[0]); }
    Vec3 ViewUp() const { return Vec3(_eye[1]); }
    Vec3 ViewForward() const { return Vec3(_eye[2]); }
    Vec3 ViewPosition() const { return Vec3(_eye[3]); }

    /// The list to add one owner's flat shapes to, until this is called again.
    DrawList& AddDrawList(int sortingOrder, Vec3 position);
    /// Does nothing if the mesh is out of sight.
    void AddMesh(MeshDraw draw);
    /// Draws a material over the camera's whole picture, last.
    void AddFullScreenPass(const Material& material) { _passes.push_back(&material); }

    // For the renderer.

    struct Item {
        MeshDraw Solid;
        float Distance = 0;
        size_t Arrival = 0;
        /// Without a mesh: its batches in the draw list.
        size_t FirstBatch = 0;
        size_t EndBatch = 0;
        /// With a mesh: the runs of its parts that may be seen, in `Runs`.
        size_t FirstRun = 0;
        size_t RunCount = 0;
        bool OutsideOpening = false;
    };

    /// Asks every drawable that the camera sees, and sorts what they give. Meshes that lie wholly outside `opening`,
    /// the part of a target of `size` pixels that may change, in its units, are left for `Hidden`; the pixels that the
    /// opening touches count as in it. Below `fogLine`, a height on the screen from -1 at its foot to 1 at its top,
    /// the picture behind the camera's solid meshes shows the fog alone: what would show the fog there too is left
    /// out.
    void Collect(const Camera* camera, Rect opening = kWholeScreen, glm::ivec2 size = {},
                 std::optional<float> fogLine = {});
    std::span<const Item> Opaque() const { return _opaque; }
    std::span<const Item> Sorted() const { return _sorted; }
    /// In sight but outside the opening: not drawn, though their pictures are wanted as if they were.
    std::span<const Item> Hidden() const { return _hidden; }
    std::span<const Material* const> Passes() const { return _passes; }
    /// The triangles of a mesh's item: those of its parts that may be seen, in their order, each run of neighbours as
    /// one.
    std::span<const TriangleRun> Runs(const Item& item) const {
        return std::span(_runs).subspan(item.FirstRun, item.RunCount);
    }
    const DrawList& Shapes() const { return _shapes; }
    const Mat4& ViewProjection() const { return _viewProjection; }

private:
    using Planes = std::array<Vec4, 6>;

    void Begin(const Camera* camera, Rect opening, glm::ivec2 size);
    void Sort();
    void CloseSection();
    bool Sees(const Planes& planes, Bounds bounds, bool bent) const;
    /// Whether a mesh is drawn in the fog's colour alone wherever it lies wholly beyond the fog's end.
    bool FadesIntoFog(const MeshDraw& draw) const;
    /// Whether a box, bent, lies wholly beyond the fog's end and below the fog line.
    bool LostInFog(const Bounds& bounds) const;
    /// Adds the runs of the parts within the planes, and not lost in the fog if `fades`, to `_runs`, and tells how
    /// many there are.
    size_t AddShownRuns(const Planes& planes, const Mesh& mesh, const Mat4& transform, bool bent, bool fades);
    /// How far a mesh that gets out of the way has sunk, by how far it lies behind "_PassedZ".
    float SinkOncePassed(const Bounds& bounds) const;

    const Camera* _camera = nullptr;
    Mat4 _eye;
    Mat4 _viewProjection;
    Planes _planes;
    /// The planes narrowed to the opening, if it leaves out part of the target.
    std::optional<Planes> _openingPlanes;
    std::optional<float> _fogLine;
    Vec2 _curve;
    bool _sinkPassed = false;
    float _passedZ = 0;
    DrawList _shapes;
    std::optional<size_t> _openSection;
    /// For each mesh among the opaque ones, its nearest copy; kept from frame to frame for its room.
    std::unordered_map<const Mesh*, float> _nearest;
    std::vector<Item> _opaque;
    std::vector<Item> _sorted;
    std::vector<Item> _hidden;
    std::vector<TriangleRun> _runs;
    std::vector<const Material*> _passes;
};

}  // namespace platform
