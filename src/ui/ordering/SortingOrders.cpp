/*
 * Derives draw orders for canvases and meshes from the number of open overlays, taken as 0 without
 * a view manager, and for a camera from the depths of the others.
 */
#include "ui/ordering/SortingOrders.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "ui/ordering/SetCanvasRenderOrderForOverlay.h"

namespace {

constexpr int kFirstOverlayOrder = 10;

int OverlayCount() {
    return Services::View() ? Services::View()->OverlayCount() : 0;
}

}  // namespace

void SetCanvasRenderOrderForOverlay::Set() {
    Get<Canvas>()->SetSortingOrder(kFirstOverlayOrder + OverlayCount());
}

void SetCanvasRenderOrderForPopup::OnCreate() {
    // The doubled count lifts a popup above overlays: at a count of 3 it gets 16, an overlay 13.
    Get<Canvas>()->SetSortingOrder(kFirstOverlayOrder + 2 * OverlayCount());
}

void SetMeshSortingOrder::Start() {
    Get<Renderer>()->SortingOrder = OverlayCount() + 1;
}

void SetCameraToHighestRenderOrder::OnCreate() {
    Camera& own = *Get<Camera>();
    for (const Ref<Camera>& camera : Scenes::FindAll<Camera>()) own.Depth = std::max(own.Depth, camera->Depth);
    own.Depth += 1;
}
