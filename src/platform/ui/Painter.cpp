/*
 * Walks a tree of nodes depth first and turns its graphics into entries of a draw list. Visit
 * works out the look of a node, sets the current transform and tint, and lets the graphic paint,
 * which calls back into the Add methods that apply both. Children are painted after their parent
 * and so lie over it. Masks and clips are opened and closed around the children they cut, so each
 * one must be popped before the walk leaves its node.
 */
#include "platform/ui/Painter.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiTree.h"

namespace platform {

namespace {

constexpr float kPressedScale = 0.92f;
constexpr Color kPressedShade{0.88f, 0.88f, 0.92f, 1};
constexpr Color kDisabledShade{0.7f, 0.7f, 0.75f, 1};

Mat4 ShrinkAbout(Vec3 point) {
    // Scaling alone would move the point, and the offset brings it back: 100 becomes 92, plus 8 is
    // 100 again.
    return Compose(point * (1 - kPressedScale), Quat(), Vec3(kPressedScale));
}

}  // namespace

void Painter::PaintTree(const Node& root) {
    // Visit multiplies in only the groups from the root down, so the fade of those above it is put
    // in here.
    Visit(root, {Color::White().WithAlpha(GroupState::At(root.RawParent()).Alpha)});
}

void Painter::AddQuad(Texture* texture, Rect rect, Rect uv, Color tint) {
    if (tint.a <= 0 || rect.width <= 0 || rect.height <= 0) return;
    _list.AddQuad(texture, DrawList::Quad(_transform, rect, uv, tint * _tint));
}

void Painter::AddTriangle(Texture* texture, std::array<DrawVertex, 3> corners) {
    constexpr std::array<uint32_t, 3> kIndices{0, 1, 2};
    for (DrawVertex& corner : corners) {
        corner.Position = Vec3(_transform * Vec4(corner.Position, 1));
        corner.Tint = corner.Tint * _tint;
    }
    _list.AddTriangles(texture, corners, kIndices);
}

void Painter::AddGlyph(Texture* field, Rect rect, Rect uv, Color tint, float dilation) {
    _list.AddGlyph(field, DrawList::Quad(_transform, rect, uv, tint * _tint), {.Dilation = dilation});
}

void Painter::Visit(const Node& node, Look look) {
    // The look is this call's own copy, so changes reach the node and its children but not its
    // siblings.
    if (const CanvasGroup* group = EnabledOn<CanvasGroup>(node)) look.Tint.a *= Clamp01(group->Alpha);
    if (look.Tint.a <= 0) return;

    const Selectable* control = EnabledOn<Selectable>(node);
    if (control && control->Transition == SelectableTransition::Squash) {
        if (!control->Interactable) {
            look.Tint = look.Tint * kDisabledShade;
        } else if (control->IsPressed()) {
            look.Tint = look.Tint * kPressedShade;
            // The centre is taken in world space because the squash is applied after the world
            // matrix.
            look.Squash *= ShrinkAbout(node.TransformPoint({control->GetRectTransform().GetRect().Center(), 0}));
        }
    }

    Graphic* graphic = EnabledOn<Graphic>(node);
    // A mask needs an enabled graphic to give it a shape; without one it cuts nothing.
    const Mask* mask = graphic ? EnabledOn<Mask>(node) : nullptr;
    if (graphic) _transform = look.Squash * node.WorldMatrix();
    if (graphic && (!mask || mask->ShowMaskGraphic)) {
        _tint = look.Tint;
        graphic->Paint(*this);
    }
    if (!mask) return VisitChildren(node, look);

    // The graphic is painted again as the shape, in white so that inherited fades and shades stay
    // out of it. This must come before the children, who overwrite the transform.
    _tint = Color::White();
    _list.BeginMask();
    graphic->Paint(*this);
    _list.EndMask();
    VisitChildren(node, look);
    _list.PopMask();
}

void Painter::VisitChildren(const Node& node, const Look& look) {
    const RectMask* clip = EnabledOn<RectMask>(node);
    if (clip) {
        const std::array<Vec3, 4> corners = clip->GetRectTransform().WorldCorners();
        _list.PushClip(corners[0], corners[2]);
    }
    for (const Node* child : node.RawChildren()) {
        // A nested canvas is left out because it is a drawable that submits its own graphics.
        if (IsPresent(*child) && !child->Get<Canvas>()) Visit(*child, look);
    }
    if (clip) _list.PopClip();
}

}  // namespace platform
