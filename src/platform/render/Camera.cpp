/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * point conversions and the orthographic projection share HalfExtentsAt, so they agree on how much
 * is in view. Screen conversions go through the viewport, and z carries the distance through
 * unchanged.
 */
#include "platform/render/Camera.h"

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

namespace platform {
namespace {

struct LiveCameras : System {
    std::vector<Ref<Camera>> List;
};

}  // namespace

void Camera::OnEnable() {
    Runtime::Get<LiveCameras>().List.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Runtime::Get<LiveCameras>().List, Ref<Camera>(this));
}

std::vector<Ref<Camera>> Camera::All() {
    // Callers get a copy, so cameras may be enabled or disabled while they loop over it.
    std::vector<Ref<Camera>> all = Runtime::Get<LiveCameras>().List;
    std::erase_if(all, [](const Ref<Camera>& camera) { return !camera || camera->Doomed(); });
    return all;
}

Ref<Camera> Camera::WithTag(std::string_view tag) {
    for (const Ref<Camera>& camera : All()) {
        if (camera->GetNode().Tag() == tag) return camera;
    }
    return nullptr;
}

void Camera::Render() {
    if (Target) Graphics::DrawCamera(*this, *Target);
}

float Camera::Aspect() const {
    return Target ? Target->Size().x / Target->Size().y : Screen::Aspect();
}

Mat4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement: it moves the world first, then turns it by the
    // conjugate, which undoes a unit rotation. The node's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode().Rotation())), -GetNode().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    // The shift moves every point across the screen by the same share of the view, whatever its depth.
    Mat4 shift(1);
    // Clip space is 2 wide where the viewport is 1, hence the doubling: a shift of 0.1 adds 0.2
    // after the division by w, a tenth of the picture.
    shift[3] = Vec4(LensShift * 2.0f, 0, 1);
    if (!Orthographic) return shift * glm::perspectiveLH_NO(glm::radians(FieldOfView), Aspect(), NearClip, FarClip);
    const Vec2 half = HalfExtentsAt(0);
    return shift * glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, NearClip, FarClip);
}

Vec2 Camera::HalfExtentsAt(float distance) const {
    const float height = Orthographic ? OrthographicSize : distance * std::tan(glm::radians(FieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 local = ViewMatrix() * Vec4(world, 1);
    const Vec2 half = HalfExtentsAt(local.z);
    // In the plane of a perspective camera the view has no size to divide by, so the point counts
    // as straight ahead. Behind the camera the extents turn negative and mirror x and y; callers
    // need to check z.
    if (half.y == 0) return {Vec2(0.5f) + LensShift, local.z};
    return {Vec2(local) / half / 2.0f + 0.5f + LensShift, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    // Undoes WorldToViewportPoint, so the two must change together. Without a shift, 0.75 becomes
    // half of the half extent.
    const Vec3 local(((Vec2(viewport) - LensShift) * 2.0f - 1.0f) * HalfExtentsAt(viewport.z), viewport.z);
    return GetNode().Position() + GetNode().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) {
    return screen / Vec3(Screen::Size(), 1);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) {
    return viewport * Vec3(Screen::Size(), 1);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    const Vec3 start = ScreenToWorldPoint({screen, NearClip});
    // Two points one unit apart in depth give the direction, which serves both projections:
    // parallel rays when orthographic, spreading ones in perspective.
    return {start, Normalized(ScreenToWorldPoint({screen, NearClip + 1}) - start)};
}

}  // namespace platform
