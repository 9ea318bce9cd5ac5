/*
 * Builds the ready-made tweens for nodes, rectangles and tints. Most go through `OfNode`, which
 * binds a getter and a setter to the node and hands them to `To`. The node is then the target, and
 * `GivenAs` adds the component it was given through, so that `KillAll` finds the tween by either.
 * The closures use the node without a check of their own, since `PlayTo` and `RewindTo` test the
 * target first.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenState.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

enum Axis { kWhole = -1, kX, kY, kZ };

// Without captures, these lambdas convert to the plain function pointers that `OfNode` takes.
constexpr auto kGetPosition = [](Node& node) { return node.Position(); };
constexpr auto kSetPosition = [](Node& node, Vec3 value) { node.SetPosition(value); };
constexpr auto kGetLocalPosition = [](Node& node) { return node.LocalPosition(); };
constexpr auto kSetLocalPosition = [](Node& node, Vec3 value) { node.SetLocalPosition(value); };
constexpr auto kGetScale = [](Node& node) { return node.LocalScale(); };
constexpr auto kSetScale = [](Node& node, Vec3 value) { node.SetLocalScale(value); };
constexpr auto kGetEuler = [](Node& node) { return node.Euler(); };
constexpr auto kSetEuler = [](Node& node, Vec3 value) { node.SetEuler(value); };
constexpr auto kGetLocalEuler = [](Node& node) { return node.LocalEuler(); };
constexpr auto kSetLocalEuler = [](Node& node, Vec3 value) { node.SetLocalEuler(value); };
// Widened to a `Vec3` with z 0, so that rectangles can use `OfNode` too; the setter drops z again.
constexpr auto kGetAnchored = [](Node& node) { return Vec3(RectTransform::Of(node).AnchoredPosition(), 0); };
constexpr auto kSetAnchored = [](Node& node, Vec3 value) { RectTransform::Of(node).SetAnchoredPosition(Vec2(value)); };
constexpr auto kGetSize = [](Node& node) { return Vec3(RectTransform::Of(node).SizeDelta(), 0); };
constexpr auto kSetSize = [](Node& node, Vec3 value) { RectTransform::Of(node).SetSizeDelta(Vec2(value)); };

// Returns the tint itself, not a copy, because the tweens write through its address. The first
// kind that matches decides.
Color& TintOf(const AnyRef& target) {
    if (const Ref<Graphic> graphic = target.As<Graphic>()) return graphic->Tint;
    if (const Ref<SpriteRenderer> sprite = target.As<SpriteRenderer>()) return sprite->Tint;
    if (const Ref<MeshRenderer> mesh = target.As<MeshRenderer>()) return mesh->Tint;
    Fail("the target of a fade has no tint");
}

}  // namespace

Tween Tween::OfNode(const TweenedNode& node, Vec3 (*get)(Node&), void (*set)(Node&, Vec3), int axis, Vec3 to,
                    float seconds) {
    const Ref<Node> target = node;
    if (axis == kWhole) {
        const auto setAll = [=](Vec3 value) { set(*target, value); };
        return To(target, [=] { return get(*target); }, setAll, to, seconds).GivenAs(node);
    }
    // Reads the vector anew at each step and replaces one part, so an x and a y tween can move the
    // same node together. Writing back a vector kept from the start would undo the other's steps.
    const auto setPart = [=](float part) {
        Vec3 value = get(*target);
        value[axis] = part;
        set(*target, value);
    };
    return To(target, [=] { return get(*target)[axis]; }, setPart, to[axis], seconds).GivenAs(node);
}

Tween Tween::Move(const TweenedNode& node, Vec3 to, float seconds) {
    return OfNode(node, kGetPosition, kSetPosition, kWhole, to, seconds);
}

Tween Tween::LocalMove(const TweenedNode& node, Vec3 to, float seconds) {
    return OfNode(node, kGetLocalPosition, kSetLocalPosition, kWhole, to, seconds);
}

Tween Tween::LocalMoveX(const TweenedNode& node, float to, float seconds) {
    // `OfNode` reads just `to[axis]`, so the other parts of the filled vector do not matter.
    return OfNode(node, kGetLocalPosition, kSetLocalPosition, kX, Vec3(to), seconds);
}

Tween Tween::LocalMoveY(const TweenedNode& node, float to, float seconds) {
    return OfNode(node, kGetLocalPosition, kSetLocalPosition, kY, Vec3(to), seconds);
}

Tween Tween::Scale(const TweenedNode& node, Vec3 to, float seconds) {
    return OfNode(node, kGetScale, kSetScale, kWhole, to, seconds);
}

Tween Tween::Scale(const TweenedNode& node, float to, float seconds) {
    return OfNode(node, kGetScale, kSetScale, kWhole, Vec3(to), seconds);
}

Tween Tween::Rotate(const TweenedNode& node, Vec3 to, float seconds) {
    // The flag is set after the launch but before the first step, where `Begin` uses it to bring
    // each axis within half a turn of its start.
    return OfNode(node, kGetEuler, kSetEuler, kWhole, to, seconds).AsAngles();
}

Tween Tween::LocalRotate(const TweenedNode& node, Vec3 to, float seconds) {
    return OfNode(node, kGetLocalEuler, kSetLocalEuler, kWhole, to, seconds).AsAngles();
}

Tween Tween::RotateZ(const TweenedNode& node, float to, float seconds) {
    // The one angle travels as the first of four numbers: 170 to -170 becomes 170 to 190, and the
    // zeros beside it stay.
    return OfNode(node, kGetLocalEuler, kSetLocalEuler, kZ, Vec3(to), seconds).AsAngles();
}

Tween Tween::AnchorMove(const TweenedNode& node, Vec2 to, float seconds) {
    return OfNode(node, kGetAnchored, kSetAnchored, kWhole, Vec3(to, 0), seconds);
}

Tween Tween::AnchorMoveX(const TweenedNode& node, float to, float seconds) {
    return OfNode(node, kGetAnchored, kSetAnchored, kX, Vec3(to), seconds);
}

Tween Tween::AnchorMoveY(const TweenedNode& node, float to, float seconds) {
    return OfNode(node, kGetAnchored, kSetAnchored, kY, Vec3(to), seconds);
}

Tween Tween::SizeDelta(const TweenedNode& node, Vec2 to, float seconds) {
    return OfNode(node, kGetSize, kSetSize, kWhole, Vec3(to, 0), seconds);
}

Tween Tween::RotateBy(const TweenedNode& node, Vec3 degrees, float seconds) {
    const Ref<Node> target = node;
    // Shared, because the getter and the setter are stored as separate closures and both need the
    // rotation.
    const auto start = std::make_shared<Quat>();
    // The tween blends an offset from 0, so 720 degrees about z stay two full turns; `AsAngles`
    // would reduce them to 0. `Begin` calls this once, so later loops build on the same start
    // rotation.
    const auto get = [=] {
        *start = target->LocalRotation();
        return Vec3(0);
    };
    // The offset is multiplied on the right, which turns the node about its own axes.
    const auto set = [=](Vec3 turned) { target->SetLocalRotation(*start * FromEuler(turned)); };
    return To(target, get, set, degrees, seconds).GivenAs(node);
}

Tween Tween::Path(const TweenedNode& node, std::vector<Vec3> points, float seconds) {
    // Launched directly, since `Between` would make a value tween. The node's own position joins
    // the points in `Begin`, once the delay is over.
    const auto state = std::make_shared<PathTween>();
    state->Points = std::move(points);
    return Launch(state, node, seconds).GivenAs(node);
}

Tween Tween::Fade(const AnyRef& target, float alpha, float seconds) {
    if (!target) return {};
    const Ref<CanvasGroup> group = target.As<CanvasGroup>();
    // `TintOf` runs only when there is no group, as it fails on a target without a tint.
    return To(target, group ? &group->Alpha : &TintOf(target).a, alpha, seconds);
}

Tween Tween::Tint(const AnyRef& target, Color to, float seconds) {
    // Blends all four parts, alpha included, so beside a `Fade` on the same target the one started
    // later decides the alpha.
    return target ? To(target, &TintOf(target), to, seconds) : Tween();
}

}  // namespace platform
