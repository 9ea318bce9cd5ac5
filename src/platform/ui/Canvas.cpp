/*
 * Fits each outermost canvas to the screen or to a plane before its camera, submits canvases for
 * drawing and finds the graphic under a point. Without a camera, world units are screen pixels,
 * which `Fit` and the conversions both rely on. Nested canvases take camera and scale factor from
 * the outermost one. `CanvasSystem` repeats the fit in the `Layout` phase, before the layout that
 * depends on its size.
 */
#include "platform/ui/Canvas.h"

#include <ranges>

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderQueue.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Painter.h"
#include "platform/ui/PointerSystem.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

/// Fits and lays out every canvas, once the cameras have moved.
class CanvasSystem : public System {
public:
    CanvasSystem() { Runtime::On(Phase::Layout, {this, &CanvasSystem::Step}); }

private:
    void Step() {
        for (Canvas* canvas : Canvas::All()) {
            canvas->Fit();
            LayoutController::Rebuild(canvas);
        }
    }
};

Graphic* TopmostAt(const Node& node, Vec2 point) {
    const CanvasGroup* group = EnabledOn<CanvasGroup>(node);
    // A group or a mask that turns the point away rules out the whole subtree, not just this node.
    if (group && !group->BlocksRaycasts) return nullptr;

    const Widget* mask = EnabledOn<RectMask>(node);
    if (!mask) mask = EnabledOn<Mask>(node);
    if (mask && !mask->GetRectTransform().ContainsScreenPoint(point)) return nullptr;

    // Later children are asked first and the node itself last, so the first hit is the topmost. A
    // child with a canvas is left out; that canvas answers through its own `GraphicAt`.
    for (const Node* child : node.RawChildren() | std::views::reverse) {
        if (!IsPresent(*child) || child->Get<Canvas>()) continue;
        if (Graphic* hit = TopmostAt(*child, point)) return hit;
    }
    Graphic* graphic = EnabledOn<Graphic>(node);
    const bool hit = graphic && graphic->RaycastTarget && graphic->GetRectTransform().ContainsScreenPoint(point);
    return hit ? graphic : nullptr;
}

}  // namespace

std::vector<Canvas*> Canvas::All() {
    std::vector<Canvas*> canvases;
    for (Drawable* drawable : Drawable::All()) {
        if (Canvas* canvas = dynamic_cast<Canvas*>(drawable)) canvases.push_back(canvas);
    }
    return canvases;
}

Ref<Camera> Canvas::WorldCamera() const {
    return Outermost()._camera;
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _camera = camera;
    Fit();
}

float Canvas::ScaleFactor() const {
    const CanvasScaler* scaler = EnabledOn<CanvasScaler>(Outermost().GetNode());
    return scaler ? scaler->ScaleFactor() : 1;
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    const Ref<Camera> camera = WorldCamera();
    return Vec2(camera ? camera->WorldToScreenPoint(point) : point);
}

Ray Canvas::ScreenToRay(Vec2 point) const {
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->ScreenPointToRay(point) : Ray{Vec3(point, 0), kForward};
}

void Canvas::Fit() {
    if (&Outermost() != this) return;

    float scale = ScaleFactor();
    RectTransform& rect = GetRectTransform();
    // Must come before the camera changes `scale`, as the size is in canvas units: 1920 by 1080
    // pixels at scale 2 give 960 by 540.
    rect.SetSize(Screen::Size() / scale);

    Vec3 position(Screen::Size() / 2.0f, 0);
    Quat rotation;
    if (_camera) {
        const Node& eye = _camera->GetNode();
        position = eye.Position() + eye.Forward() * PlaneDistance;
        rotation = eye.Rotation();
        // Multiplies by the visible height at the plane over `kHeight`, so the canvas fills the
        // same share of the view at any distance.
        scale *= 2 * _camera->HalfExtentsAt(PlaneDistance).y / Screen::kHeight;
    }
    Node& node = GetNode();
    const float inherited = node.Parent() ? node.Parent()->WorldScale().y : 1;
    // Cancels the parent's scale, since a local scale is set below: 2 under a parent of 4 becomes
    // 0.5. A parent scale of 0 cannot be divided out.
    if (inherited != 0) scale /= inherited;
    if (node.Position() != position) node.SetPosition(position);
    if (node.Rotation() != rotation) node.SetRotation(rotation);
    if (node.LocalScale() != Vec3(scale)) node.SetLocalScale(Vec3(scale));
}

Ref<Graphic> Canvas::GraphicAt(Vec2 point) const {
    // `TopmostAt` looks at groups from this node down, so the state that holds at the node is
    // asked for first.
    if (!GroupState::At(&GetNode()).BlocksRaycasts) return nullptr;
    return TopmostAt(GetNode(), point);
}

void Canvas::OnAttach() {
    Fit();
}

void Canvas::OnEnable() {
    Drawable::OnEnable();
    Runtime::Get<CanvasSystem>();
    PointerSystem::Get();
    Fit();
}

void Canvas::Submit(RenderQueue& queue) {
    // Goes into the queue of its own camera; without one, into a queue that has no camera either.
    if (queue.GetCamera() != WorldCamera().Get()) return;
    Painter(queue.AddDrawList(_sortingOrder, GetNode().Position())).PaintTree(GetNode());
}

const Canvas& Canvas::Outermost() const {
    const Node* parent = GetNode().RawParent();
    // The search starts at the parent node, so a canvas does not find itself, and recurses until
    // no canvas lies above.
    const Ref<Canvas> outer = parent ? parent->GetInParent<Canvas>() : nullptr;
    return outer ? outer->Outermost() : *this;
}

}  // namespace platform
