#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

namespace platform {

class TweenState;

/// How a tween repeats: from its start again, back and forth, or on from where it ended.
enum class Loop { Restart, Yoyo, Add };

/// Whether a killed tween first jumps to its end and calls its completion.
enum class Finish { No, Yes };

/// The node that a tween moves, given as itself or as any of its components.
class TweenedNode : public NodeRef {
public:
    template <class T>
        requires std::convertible_to<const T&, NodeRef>
    TweenedNode(const T& given) : NodeRef(given) {
        if constexpr (std::is_base_of_v<Object, T>) {
            Given = &given;
        } else {
            Given = given;
        }
    }

    AnyRef Given;
};

/// A handle to a change over time. It starts by itself, reads its start value when its delay ends, goes on while its
/// target is inactive and ends silently with it. Dropping the handle leaves it running; an empty handle does nothing.
/// Its clock starts at the time of the frame it is made in, as a routine's wait does, so it first moves in the next.
///
///     Tween::Scale(_panel, 1, 0.3f).Eased(Ease::OutBack).Delay(0.1f).OnComplete(this, &Popup::Shown);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    // Nodes. Rotations are Euler degrees, and take the shorter way round unless `WholeTurns` is asked for.

    static Tween Move(const TweenedNode& node, Vec3 to, float seconds);
    static Tween LocalMove(const TweenedNode& node, Vec3 to, float seconds);
    static Tween LocalMoveX(const TweenedNode& node, float to, float seconds);
    static Tween LocalMoveY(const TweenedNode& node, float to, float seconds);
    /// Along a Catmull-Rom curve from where the node is through the world points, at an even pace.
    static Tween Path(const TweenedNode& node, std::vector<Vec3> points, float seconds);
    static Tween Scale(const TweenedNode& node, Vec3 to, float seconds);
    static Tween Scale(const TweenedNode& node, float to, float seconds);
    static Tween Rotate(const TweenedNode& node, Vec3 to, float seconds);
    static Tween LocalRotate(const TweenedNode& node, Vec3 to, float seconds);
    /// To a local angle about z.
    static Tween RotateZ(const TweenedNode& node, float to, float seconds);
    /// About the node's own axes, by any number of turns.
    static Tween RotateBy(const TweenedNode& node, Vec3 degrees, float seconds);

    // Nodes with a `RectTransform`.

    static Tween AnchorMove(const TweenedNode& node, Vec2 to, float seconds);
    static Tween AnchorMoveX(const TweenedNode& node, float to, float seconds);
    static Tween AnchorMoveY(const TweenedNode& node, float to, float seconds);
    static Tween SizeDelta(const TweenedNode& node, Vec2 to, float seconds);

    // A canvas group (`Fade` only), or a component with a tint: an image, a text, a sprite renderer.

    static Tween Fade(const AnyRef& target, float alpha, float seconds);
    static Tween Tint(const AnyRef& target, Color to, float seconds);

    // Any float, vector or colour. `target` is what it ends with and is killed by.

    /// `Tween::To(slider, [=] { return slider->Value(); }, [=](float v) { slider->SetValue(v); }, 1.0f, 0.3f)`
    template <class T, class Get, class Set>
    static Tween To(const AnyRef& target, Get get, Set set, T to, float seconds) {
        return Between(
            target, [get] { return Pack(static_cast<T>(get())); }, [set](Vec4 value) { set(Unpack<T>(value)); },
            Pack(to), seconds);
    }
    /// `Tween::To(this, &_glow, 1, 0.5f)`; `value` must live as long as `target`.
    template <class T>
    static Tween To(const AnyRef& target, T* value, std::type_identity_t<T> to, float seconds) {
        return To(target, [value] { return *value; }, [value](T now) { *value = now; }, to, seconds);
    }
    /// Hands `set` every value between two.
    template <class T, class Set>
    static Tween Value(const AnyRef& target, T from, std::type_identity_t<T> to, float seconds, Set set) {
        return To(target, [from] { return from; }, std::move(set), to, seconds);
    }

    // Sequences. A tween that is put into one is from then on steered only by it; its delay adds to the length.

    /// Empty, it completes on the next update, or after its delay.
    static Tween Sequence(const AnyRef& target);
    Tween Append(const Tween& next) const;
    /// Starts together with what was last appended.
    Tween Join(const Tween& other) const;
    Tween Insert(float at, const Tween& other) const;
    Tween AppendCallback(Callback<> callback) const;
    template <class F>
    Tween AppendCallback(const AnyRef& owner, F function) const {
        return AppendCallback({owner, std::move(function)});
    }

    // Settings, to be given before its first update.

    /// The default is `Ease::OutQuad`. A sequence leaves easing to its parts.
    Tween Eased(Ease ease) const;
    Tween Delay(float seconds) const;
    /// Each way of a yoyo counts as one.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    /// Ignores the time scale.
    Tween RealTime(bool real = true) const;
    /// Its `seconds` are units a second instead.
    Tween SpeedBased() const;
    /// Its `to` is added to the start value.
    Tween Relative() const;
    /// A rotation goes through the whole difference, even past 360 degrees.
    Tween WholeTurns() const;

    /// When its delay ends, before the start value is read. Each of these replaces the earlier callback.
    Tween OnStart(Callback<> callback) const;
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    template <class F>
    Tween OnStart(const AnyRef& owner, F function) const {
        return OnStart({owner, std::move(function)});
    }
    template <class F>
    Tween OnUpdate(const AnyRef& owner, F function) const {
        return OnUpdate({owner, std::move(function)});
    }
    template <class F>
    Tween OnComplete(const AnyRef& owner, F function) const {
        return OnComplete({owner, std::move(function)});
    }

    // Control.

    /// Neither complete nor killed; a delayed or paused tween counts.
    bool Running() const;
    explicit operator bool() const { return Running(); }
    /// One that loops for ever has no end to jump to, and just stops.
    void Kill(Finish finish = Finish::No) const;
    void Pause() const;
    void Resume() const;

    /// Kills the tweens that were started on `target`. A node, or its `RectTransform`, stands for all that move, scale
    /// or turn it, but not for the fades of its components.
    static void KillAll(const AnyRef& target, Finish finish = Finish::No);
    /// Tweens started later run as usual.
    static void PauseAll();
    static void ResumeAll();

private:
    using Getter = std::function<Vec4()>;
    using Setter = std::function<void(Vec4)>;

    static Tween Launch(std::shared_ptr<TweenState> state, const AnyRef& target, float seconds);
    static Tween Between(const AnyRef& target, Getter get, Setter set, Vec4 to, float seconds);
    /// Changes the whole vector, or only its part `axis`.
    static Tween OfNode(const TweenedNode& node, Vec3 (*get)(Node&), void (*set)(Node&, Vec3), int axis, Vec3 to,
                        float seconds);
    Tween GivenAs(const TweenedNode& node) const;
    Tween AsAngles() const;

    static Vec4 Pack(float value) { return {value, 0, 0, 0}; }
    static Vec4 Pack(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Pack(Vec3 value) { return {value, 0}; }
    static Vec4 Pack(Vec4 value) { return value; }
    static Vec4 Pack(Color value) { return value.ToVec4(); }
    template <class T>
    static T Unpack(Vec4 value) {
        if constexpr (std::is_arithmetic_v<T>) {
            static_assert(std::is_same_v<T, float>, "give the end value as a float");
            return value.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {value.x, value.y, value.z, value.w};
        } else {
            return T(value);
        }
    }

    std::weak_ptr<TweenState> _state;
};

}  // namespace platform
