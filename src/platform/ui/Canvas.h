#pragma once

#include "platform/render/Drawable.h"
#include "platform/ui/RectTransform.h"

namespace platform {

class Camera;
class Graphic;

/// Fills the screen with its rectangle and draws the graphics below it, in the order of the tree. With a camera it
/// stands in front of that camera, in its world; without one it lies over everything, and a world unit is a pixel.
/// A canvas inside another keeps its rectangle and only has a sorting order of its own.
class Canvas final : public Drawable {
public:
    /// How far in front of its camera it stands.
    float PlaneDistance = 10;

    /// Every active and enabled canvas, in the order they were enabled.
    static std::vector<Canvas*> All();

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);

    RectTransform& GetRectTransform() const { return RectTransform::Of(GetNode()); }
    /// Logical pixels to a canvas unit.
    float ScaleFactor() const;
    Vec2 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 point) const;

    /// Follows the screen and the camera now, as it does every frame.
    void Fit();
    /// The topmost of its graphics that takes the pointer at a screen point.
    Ref<Graphic> GraphicAt(Vec2 point) const;

    void OnAttach() override;
    void OnEnable() override;
    void Submit(RenderQueue& queue) override;
    bool DrawsOnScreen() const override { return !WorldCamera(); }

private:
    const Canvas& Outermost() const;

    Ref<Camera> _camera;
    int _sortingOrder = 0;

    PLATFORM_COMPONENT(Canvas, Drawable, (("WorldCamera", _camera), PlaneDistance, ("SortingOrder", _sortingOrder)))
};

}  // namespace platform
