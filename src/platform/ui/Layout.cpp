#include "platform/ui/Layout.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

/// Every layout controller on a node, so that a rebuild visits their nodes alone rather than all of a canvas.
std::vector<const LayoutController*>& Attached() {
    static std::vector<const LayoutController*> attached;
    return attached;
}

/// The child's index at each step of a walk down from `root`, into present children only, to `node`; none if the walk
/// does not get there.
std::optional<std::vector<size_t>> PlaceBelow(const Node& root, const Node& node) {
    // Most controllers lie under another canvas, so a first walk up tells whether this one lies under `root` at all,
    // and a second builds its place only if it does.
    size_t depth = 0;
    for (const Node* at = &node; at != &root; at = at->RawParent()) {
        if (!at->RawParent() || !IsPresent(*at)) return std::nullopt;
        ++depth;
    }
    std::vector<size_t> place(depth);
    for (const Node* at = &node; at != &root; at = at->RawParent()) {
        const auto children = at->RawParent()->RawChildren();
        place[--depth] = std::ranges::find(children, at) - children.begin();
    }
    return place;
}

void CollectOwn(const Node& node, std::vector<LayoutController*>& controllers) {
    // A node gets its own size before it shares that out.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(node)) controllers.push_back(fitter);
    if (auto* fitter = EnabledOn<AspectFitter>(node)) controllers.push_back(fitter);
    if (auto* group = EnabledOn<LayoutGroup>(node)) controllers.push_back(group);
}

}  // namespace

LayoutController::~LayoutController() {
    std::erase(Attached(), this);
}

void LayoutController::OnAttach() {
    Attached().push_back(this);
    Widget::OnAttach();
}

void LayoutController::Rebuild(NodeRef root) {
    // The nodes in the order of a walk down the tree, parents first.
    std::vector<std::pair<std::vector<size_t>, const Node*>> nodes;
    for (const LayoutController* controller : Attached()) {
        const Node& node = controller->GetNode();
        if (auto place = PlaceBelow(*root, node)) nodes.emplace_back(std::move(*place), &node);
    }
    std::ranges::sort(nodes);
    const auto [end, last] = std::ranges::unique(nodes);
    nodes.erase(end, last);

    std::vector<LayoutController*> controllers;
    for (const auto& [place, node] : nodes) CollectOwn(*node, controllers);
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
