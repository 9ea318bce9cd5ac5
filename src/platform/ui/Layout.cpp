#include "platform/ui/Layout.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

void Collect(const Node& node, std::vector<LayoutController*>& controllers) {
    // A node gets its own size before it shares that out.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(node)) controllers.push_back(fitter);
    if (auto* fitter = EnabledOn<AspectFitter>(node)) controllers.push_back(fitter);
    if (auto* group = EnabledOn<LayoutGroup>(node)) controllers.push_back(group);
    for (const Node* child : node.RawChildren()) {
        if (IsPresent(*child)) Collect(*child, controllers);
    }
}

}  // namespace

void LayoutController::Rebuild(NodeRef root) {
    std::vector<LayoutController*> controllers;
    Collect(*root, controllers);
    for (const int axis : {RectTransform::kHorizontal, RectTransform::kVertical}) {
        for (LayoutController* controller : controllers) controller->Arrange(axis);
    }
}

float LayoutController::PreferredSizeOf(Node& node, int axis) {
    if (const LayoutElement* element = EnabledOn<LayoutElement>(node)) {
        const float wanted = axis == RectTransform::kHorizontal ? element->PreferredWidth : element->PreferredHeight;
        if (wanted >= 0) return wanted;
    }
    if (const LayoutGroup* group = EnabledOn<LayoutGroup>(node)) return group->PreferredSize(axis);
    if (Graphic* graphic = EnabledOn<Graphic>(node)) return graphic->PreferredSize(axis);
    return RectTransform::Of(node).Size()[axis];
}

void ContentSizeFitter::Arrange(int axis) {
    if (axis == RectTransform::kHorizontal ? FitWidth : FitHeight)
        GetRectTransform().SetSize(axis, PreferredSizeOf(GetNode(), axis));
}

void AspectFitter::Arrange(int axis) {
    const Ref<RectTransform> parent = Find<RectTransform>("..");
    if (!parent || Aspect <= 0) return;
    const float byWidth = parent->Width() / Aspect;
    const float height = Cover ? std::max(byWidth, parent->Height()) : std::min(byWidth, parent->Height());
    GetRectTransform().SetSize(axis, Vec2(height * Aspect, height)[axis]);
}

}  // namespace platform
