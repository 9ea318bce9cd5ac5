#pragma once

#include <boost/describe/enum.hpp>

#include "platform/core/Color.h"
#include "platform/core/Layers.h"
#include "platform/scene/Component.h"

namespace platform {

class RenderTexture;

/// A base camera draws on its own, then its stack; an overlay draws in a stack, or while there is no base camera.
enum class CameraRenderType { Base, Overlay };
BOOST_DESCRIBE_ENUM(CameraRenderType, Base, Overlay)

/// What lies behind a base camera's picture: its colour, the sky of the globals "_TopColor", "_BottomColor" and
/// "_SkyboxTint", or what earlier cameras drew.
enum class CameraBackground { Solid, Sky, Keep };
BOOST_DESCRIBE_ENUM(CameraBackground, Solid, Sky, Keep)

/// Draws what lies along its node's +z.
class Camera final : public Component {
public:
    CameraRenderType RenderType = CameraRenderType::Base;
    /// Base cameras draw in rising order of this.
    float Depth = 0;
    LayerMask CullingMask = LayerMask::Everything();
    CameraBackground Background = CameraBackground::Solid;
    Color BackgroundColor{0.17f, 0.14f, 0.31f, 1};
    bool Orthographic = false;
    /// Half the height in view, in world units.
    float OrthographicSize = 5;
    /// Vertical, in degrees.
    float FieldOfView = 60;
    float NearClip = 0.3f;
    float FarClip = 1000;
    /// Moves what lies straight ahead off the middle of the picture, in viewports: a y of 0.1 shows it a tenth of the
    /// screen above the middle, as a lens slid upwards would, without tilting the view. The sky does not follow it.
    Vec2 LensShift{0};
    /// Bends the world by "_Curve" (how far it is moved in x and y, 100 units ahead), tints it by "_ObjectTint" and
    /// hides the distance in "_FogColor".
    bool Outdoors = false;
    float FogStart = 42;
    float FogEnd = 98;
    bool AllowDynamicResolution = false;
    /// The overlay cameras that draw on top of it, in order.
    std::vector<Ref<Camera>> Stack;
    /// Where it draws instead of the screen.
    AssetPtr<RenderTexture> Target;
    /// For a base camera that hides those drawn before it: the part of the screen, in viewports, through which they
    /// still show. They draw nothing around it, and nothing at all while it is empty.
    Rect Opening = kWholeScreen;

    /// The first enabled camera tagged "MainCamera".
    static Ref<Camera> Main() { return WithTag("MainCamera"); }
    static Ref<Camera> WithTag(std::string_view tag);
    /// Every active and enabled camera.
    static std::vector<Ref<Camera>> All();

    /// Draws it and its stack into `Target` now.
    void Render();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    // The z of a screen or viewport point is its distance in front of the camera.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    static Vec3 ScreenToViewportPoint(Vec3 screen);
    static Vec3 ViewportToScreenPoint(Vec3 viewport);
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// Half the width and height in view at a distance.
    Vec2 HalfExtentsAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

    PLATFORM_COMPONENT(Camera, Component,
                       (RenderType, Depth, CullingMask, Background, BackgroundColor, Orthographic, OrthographicSize,
                        FieldOfView, NearClip, FarClip, LensShift, Outdoors, FogStart, FogEnd, AllowDynamicResolution,
                        Stack))
};

}  // namespace platform
