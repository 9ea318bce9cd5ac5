#include "platform/render/RenderQueue.h"

#include <glm/gtc/matrix_access.hpp>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RoadBend.h"

namespace platform {
namespace {

constexpr float kScreenDepth = 10000;
/// This far beyond the end of the fog, everything has sunk out of sight.
constexpr float kSunkDistance = 18;
/// A mesh that gets out of the way starts to sink once its far side is this far behind "_PassedZ", and then drops
/// this far times the square of the distance it has gone on: out of sight within two or three frames of a run, without
/// a start that jerks or a half-clear sheet between the camera and the runner.
constexpr float kPassedMargin = 0.5f;
constexpr float kSinkPerSquareUnit = 2;
/// Leaves room for the rounding of the distance to the fog's end in a shader.
constexpr float kFogEndMargin = 1.001f;

}  // namespace

std::pair<glm::ivec2, glm::ivec2> TouchedPixels(Rect part, glm::ivec2 size) {
    const Vec2 pixels(size);
    return {glm::ivec2(glm::floor(part.Min() * pixels)), glm::ivec2(glm::ceil(part.Max() * pixels))};
}

void RenderQueue::Collect(const Camera* camera, Rect opening, glm::ivec2 size, std::optional<float> fogLine) {
    Begin(camera, opening, size);
    const bool fogs = camera && camera->Outdoors && camera->FogStart < camera->FogEnd && camera->FogEnd > 0;
    _fogLine = fogs ? fogLine : std::nullopt;
    for (Drawable* drawable : Drawable::All()) {
        const bool seen =
            drawable->DrawsOnScreen() ? !camera : camera && camera->CullingMask.Has(drawable->GetNode().Layer());
        if (seen) drawable->Submit(*this);
    }
    CloseSection();
    Sort();
    // Only after sorting, so that what is drawn keeps the order that it would have beside what is not.
    for (std::vector<Item>* items : {&_opaque, &_sorted}) {
        std::ranges::copy_if(*items, std::back_inserter(_hidden), &Item::OutsideOpening);
        std::erase_if(*items, [](const Item& item) { return item.OutsideOpening; });
    }
}

void RenderQueue::Begin(const Camera* camera, Rect opening, glm::ivec2 size) {
    _camera = camera;
    if (camera) {
        _eye = Compose(camera->GetNode().Position(), camera->GetNode().Rotation(), Vec3(1));
        _viewProjection = camera->ProjectionMatrix() * camera->ViewMatrix();
    } else {
        _eye = Mat4(1);
        _viewProjection = glm::orthoLH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kScreenDepth, kScreenDepth);
    }
    const Vec4 w = glm::row(_viewProjection, 3);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[axis * 2] = w + glm::row(_viewProjection, axis);
        _planes[axis * 2 + 1] = w - glm::row(_viewProjection, axis);
    }
    // The same whole pixels as the scissor that limits drawing to the opening, from -1 to 1 across the target; without
    // the target's size nothing is left out.
    _openingPlanes.reset();
    if (opening != kWholeScreen && size.x > 0 && size.y > 0) {
        const Vec2 pixels(size);
        const auto [first, end] = TouchedPixels(opening, size);
        const Vec2 low = Vec2(first) / pixels * 2.0f - 1.0f;
        const Vec2 high = Vec2(end) / pixels * 2.0f - 1.0f;
        Planes& narrowed = _openingPlanes.emplace(_planes);
        for (int axis = 0; axis < 2; ++axis) {
            narrowed[axis * 2] = glm::row(_viewProjection, axis) - low[axis] * w;
            narrowed[axis * 2 + 1] = high[axis] * w - glm::row(_viewProjection, axis);
        }
    }
    _curve = ShaderValues::Global().GetVector("_Curve");
    _sinkPassed = ShaderValues::Global().GetFloat("_UseDither") > 0;
    _passedZ = ShaderValues::Global().GetFloat("_PassedZ");
    _shapes.Reset(_viewProjection);
    _opaque.clear();
    _sorted.clear();
    _hidden.clear();
    _runs.clear();
    _passes.clear();
}

void RenderQueue::Sort() {
    // Near things first spares the pixels behind them; equal meshes stay together so that they become one draw. A
    // backdrop goes after all else: a room around the scene is near at its edges, but most of it lies behind what
    // stands in it.
    _nearest.clear();
    for (const Item& item : _opaque) {
        float& distance = _nearest.try_emplace(item.Solid.Shape, item.Distance).first->second;
        distance = std::min(distance, item.Distance);
    }
    for (Item& item : _opaque) item.Distance = _nearest[item.Solid.Shape];
    std::ranges::sort(_opaque, {}, [](const Item& item) {
        return std::tuple(item.Solid.Backdrop, item.Distance, item.Solid.Shape, item.Solid.Look, item.Arrival);
    });
    std::ranges::sort(_sorted, {}, [](const Item& item) {
        return std::tuple(item.Solid.SortingOrder, -item.Distance, item.Arrival);
    });
}

void RenderQueue::CloseSection() {
    if (_openSection) _sorted[*_openSection].EndBatch = _shapes.Batches().size();
    _openSection.reset();
}

DrawList& RenderQueue::AddDrawList(int sortingOrder, Vec3 position) {
    CloseSection();
    _openSection = _sorted.size();
    Item& item = _sorted.emplace_back();
    item.Solid.SortingOrder = sortingOrder;
    item.Distance = _camera ? glm::dot(position - ViewPosition(), ViewForward()) : 0;
    item.Arrival = *_openSection;
    item.FirstBatch = _shapes.BeginSection();
    return _shapes;
}

void RenderQueue::AddMesh(MeshDraw draw) {
    Bounds bounds = draw.Shape->LocalBounds().Transformed(draw.Transform);
    if (draw.Look && draw.Look->SinksOncePassed && _sinkPassed) {
        const Vec3 sink(0, -SinkOncePassed(bounds), 0);
        draw.Transform = glm::translate(Mat4(1), sink) * draw.Transform;
        bounds.Min += sink;
        bounds.Max += sink;
    }
    const bool bent = _camera && _camera->Outdoors && !draw.Backdrop;
    if (bounds.Min == bounds.Max || draw.Tint.a <= 0 || !Sees(_planes, bounds, bent)) return;
    const bool fades = bent && FadesIntoFog(draw);
    if (fades && LostInFog(bounds)) return;
    // The opening lies within the picture, so what is in sight through it is in sight. What is in sight but wholly
    // outside the opening stays in the order, to be left out after sorting.
    const size_t firstRun = _runs.size();
    size_t runCount = _openingPlanes && Sees(*_openingPlanes, bounds, bent)
                          ? AddShownRuns(*_openingPlanes, *draw.Shape, draw.Transform, bent, fades)
                          : 0;
    bool outsideOpening = false;
    if (runCount == 0) {
        runCount = AddShownRuns(_planes, *draw.Shape, draw.Transform, bent, fades);
        if (runCount == 0) return;
        outsideOpening = _openingPlanes.has_value();
    }

    const bool opaque = draw.Tint.a >= 1 && (!draw.Look || draw.Look->EffectiveBlend() == BlendMode::Opaque);
    const bool solid = opaque && draw.SortingOrder == 0;
    // Solid meshes go near to far by the nearest point of their boxes: the tile that the camera stands over comes
    // first, before all that it hides, such as the ground laid under it. What lets the picture behind show through
    // goes far to near by its middle.
    const float distance = solid ? glm::distance(bounds.ClosestPoint(ViewPosition()), ViewPosition())
                                 : glm::dot(bounds.Center() - ViewPosition(), ViewForward());
    std::vector<Item>& items = solid ? _opaque : _sorted;
    Item& item = items.emplace_back(draw, distance, items.size());
    item.FirstRun = firstRun;
    item.RunCount = runCount;
    item.OutsideOpening = outsideOpening;
}

bool RenderQueue::Sees(const Planes& planes, Bounds bounds, bool bent) const {
    if (bent) {
        const float from = bounds.Min.z - ViewPosition().z, to = bounds.Max.z - ViewPosition().z;
        if (from > _camera->FogEnd + kSunkDistance) return false;
        const RoadBend bend{_curve, _camera->FogEnd};
        const Vec2 near = bend.OffsetAt(from), far = bend.OffsetAt(to);
        bounds.Min += Vec3(glm::min(near, far), 0);
        bounds.Max += Vec3(glm::max(near, far), 0);
    }
    return std::ranges::all_of(planes, [&](Vec4 plane) {
        return glm::dot(Vec3(plane), bounds.Center()) + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) >= -plane.w;
    });
}

bool RenderQueue::FadesIntoFog(const MeshDraw& draw) const {
    // Solid, untextured and fully opaque: drawn before the sky, the fog's colour and nothing of its own, unblended.
    if (!_fogLine || draw.SortingOrder != 0 || draw.Tint.a != 1) return false;
    const Material* look = draw.Look;
    return !look || (look->Tint.a == 1 && look->EffectiveBlend() == BlendMode::Opaque && !look->ShownTexture());
}

bool RenderQueue::LostInFog(const Bounds& bounds) const {
    // The fog goes by how far a point lies across the ground before it is bent.
    const Vec2 eye(ViewPosition().x, ViewPosition().z);
    const Vec2 nearest = glm::clamp(eye, Vec2(bounds.Min.x, bounds.Min.z), Vec2(bounds.Max.x, bounds.Max.z));
    if (glm::distance(nearest, eye) < _camera->FogEnd * kFogEndMargin) return false;

    // Both parts of the bend grow with the distance ahead, so the box's highest point is bent no higher than by the
    // larger of the bends at its ends, and sunk no less than at its near end.
    const RoadBend bend{_curve, _camera->FogEnd};
    const float from = bounds.Min.z - ViewPosition().z, to = bounds.Max.z - ViewPosition().z;
    const Vec2 near = bend.BendAt(from), far = bend.BendAt(to);
    const Vec3 low = bounds.Min + Vec3(glm::min(near, far), 0) - Vec3(0, bend.SinkAt(to), 0);
    const Vec3 high = bounds.Max + Vec3(glm::max(near, far), 0) - Vec3(0, bend.SinkAt(from), 0);
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1 ? high : low).x, (corner & 2 ? high : low).y, (corner & 4 ? high : low).z);
        const Vec4 clip = _viewProjection * Vec4(point, 1);
        if (clip.w <= 0 || clip.y >= *_fogLine * clip.w) return false;
    }
    return true;
}

size_t RenderQueue::AddShownRuns(const Planes& planes, const Mesh& mesh, const Mat4& transform, bool bent, bool fades) {
    // A mesh of one part has just passed the same test. Leaving out only the parts out of sight keeps every triangle
    // drawn in its order, which decides between surfaces at the same depth, in one draw.
    const std::span<const MeshPart> parts = mesh.Parts();
    if (parts.size() == 1) {
        _runs.emplace_back(0, parts[0].TriangleCount);
        return 1;
    }
    size_t count = 0;
    bool joins = false;
    for (const MeshPart& part : parts) {
        const Bounds box = part.Box.Transformed(transform);
        const bool seen = Sees(planes, box, bent) && !(fades && LostInFog(box));
        if (seen && joins) {
            _runs.back().Count += part.TriangleCount;
        } else if (seen) {
            _runs.emplace_back(part.FirstTriangle, part.TriangleCount);
            ++count;
        }
        joins = seen;
    }
    return count;
}

float RenderQueue::SinkOncePassed(const Bounds& bounds) const {
    const float passed = std::max(_passedZ - kPassedMargin - bounds.Max.z, 0.0f);
    return kSinkPerSquareUnit * passed * passed;
}

}  // namespace platform
