#include "platform/render/Graphics.h"

#include <GLES3/gl3.h>

#include "platform/core/Runtime.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Texture.h"
#include "platform/render/gl/Painter.h"

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

constexpr float kLeastRenderScale = 0.25f;
/// A software renderer's threads shade only what has been flushed to them, and the main thread sets up every triangle
/// before that. Handed over in parts, the picture is shaded part by part while the next part is being set up, instead
/// of all of it after. Each part costs little; a frame in a run is 25-40 thousand triangles.
constexpr int kSoftwareTrianglesPerFlush = 3000;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// Keeps `target` at a size, making a new one when that changes.
RenderTexture& Fit(std::unique_ptr<RenderTexture>& target, glm::ivec2 size, bool smooth) {
    if (!target || glm::ivec2(target->Size()) != size || target->SmoothEdges() != smooth) {
        target = std::make_unique<RenderTexture>(size.x, size.y, smooth);
    }
    return *target;
}

/// Among equals, the one that was enabled later comes later.
std::vector<Ref<Camera>> CamerasByDepth() {
    std::vector<Ref<Camera>> cameras;
    for (const Ref<Camera>& camera : Camera::All()) {
        cameras.insert(std::ranges::upper_bound(cameras, camera->Depth, {}, &Camera::Depth), camera);
    }
    return cameras;
}

/// Puts the cameras' pictures and the screen's together.
class Compositor : public System {
public:
    Painter Brush;
    FrameStats LastFrame;
    std::optional<bool> SmoothEdges;
    /// Whether the device is a software renderer, once asked.
    std::optional<bool> Software;
    float RenderScale = 1;
    std::unique_ptr<RenderTexture> Frame;

    void DrawScreen(RenderTexture& target, float scale) {
        std::vector<Ref<Camera>> cameras = CamerasByDepth();
        for (const Ref<Camera>& camera : cameras) camera->Render();
        std::erase_if(cameras, [](const Ref<Camera>& camera) { return static_cast<bool>(camera->Target); });

        std::vector<Ref<Camera>> bases = cameras;
        std::erase_if(bases, [](const Ref<Camera>& camera) { return camera->RenderType != CameraRenderType::Base; });
        // A camera that fills the picture hides all that came before it.
        const auto first = std::ranges::find_if(bases.rbegin(), bases.rend(), [](const Ref<Camera>& camera) {
            return camera->Background != CameraBackground::Keep;
        });
        target.BeginDrawing();
        if (first == bases.rend()) {
            Brush.Clear(Color::Black());
        } else {
            bases.erase(bases.begin(), first.base() - 1);
        }

        // What a later camera hides need not be drawn.
        std::vector<Rect> openings(bases.size(), kWholeScreen);
        for (size_t i = bases.size(); i-- > 1;) openings[i - 1] = openings[i].Overlap(bases[i]->Opening);
        for (size_t i = 0; i < bases.size(); ++i) {
            if (openings[i].Empty()) continue;
            Brush.Opening = openings[i];
            DrawStack(*bases[i], target, bases[i]->AllowDynamicResolution ? scale : 1);
        }
        Brush.Opening = kWholeScreen;
        if (bases.empty()) {
            for (const Ref<Camera>& overlay : cameras) Brush.Paint(overlay.Get(), target.Size(), false);
        }
        Brush.Paint(nullptr, target.Size(), false);
        target.EndDrawing();
    }

    /// Puts the finished picture on the window, drawn by a program of ours rather than with the device's copy: a
    /// software renderer makes the program behind that copy anew in every run, which held the first frame up for tens
    /// of milliseconds, while it keeps the programs of our own shaders from one run to the next.
    void Show(glm::ivec2 windowSize) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, windowSize.x, windowSize.y);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_STENCIL_TEST);
        // A software renderer copies pixel for pixel at a fraction of the cost of blending what it filters over black.
        if (glm::ivec2(Frame->Size()) == windowSize) return Brush.Copy(*Frame);
        Brush.Clear(Color::Black());
        Brush.Cover(*Frame, windowSize);
    }

    /// `target` is the current one, before and after.
    void DrawStack(const Camera& camera, RenderTexture& target, float scale) {
        if (scale < 1 && camera.Background != CameraBackground::Keep) {
            RenderTexture& small = Fit(_scaled, glm::max(target.Size() * scale, 1.0f), target.SmoothEdges());
            small.BeginDrawing();
            Brush.Paint(&camera, small.Size(), true);
            small.EndDrawing();
            target.BeginDrawing();
            Brush.Cover(small, target.Size());
        } else {
            Brush.Paint(&camera, target.Size(), true);
        }
        for (const Ref<Camera>& overlay : camera.Stack) {
            if (!overlay || !overlay->ActiveAndEnabled() || overlay->RenderType != CameraRenderType::Overlay) continue;
            Brush.Paint(overlay.Get(), target.Size(), false);
        }
    }

private:
    std::unique_ptr<RenderTexture> _scaled;
};

Compositor& TheCompositor() {
    return Runtime::Get<Compositor>();
}

}  // namespace

bool Graphics::Available() {
    return GpuObject::DevicePresent();
}

std::string Graphics::DeviceName() {
    return Available() ? reinterpret_cast<const char*>(glGetString(GL_RENDERER)) : "None";
}

int Graphics::MaxTextureSize() {
    GLint size = 0;
    if (Available()) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    return size;
}

bool Graphics::IsSoftware() {
    const std::string name = DeviceName();
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

void Graphics::DrawFrame() {
    if (!Available()) return;
    Compositor& compositor = TheCompositor();
    // The game chooses smooth edges before its first frame; handing triangles over in parts hangs on the device alone.
    if (!compositor.Software) {
        compositor.Software = IsSoftware();
        if (*compositor.Software) compositor.Brush.TrianglesPerFlush = kSoftwareTrianglesPerFlush;
    }
    if (!compositor.SmoothEdges) compositor.SmoothEdges = !*compositor.Software;

    const Clock::time_point start = Clock::now();
    Texture::UploadOneReadAhead();
    compositor.Brush.Stats = {};
    compositor.DrawScreen(Fit(compositor.Frame, Screen::WindowSize(), *compositor.SmoothEdges), compositor.RenderScale);
    compositor.LastFrame = compositor.Brush.Stats;
    compositor.LastFrame.CpuMilliseconds = MillisecondsSince(start);
    glFinish();
    compositor.LastFrame.GpuMilliseconds = MillisecondsSince(start);
}

void Graphics::Present() {
    if (Available() && TheCompositor().Frame) TheCompositor().Show(Screen::WindowSize());
}

FrameStats Graphics::LastFrame() {
    return TheCompositor().LastFrame;
}

Bitmap Graphics::CaptureScreen(int scale) {
    const glm::ivec2 size = Screen::WindowSize() * std::max(scale, 1);
    RenderTexture target(size.x, size.y);
    if (Available()) TheCompositor().DrawScreen(target, 1);
    return target.ReadPixels();
}

Bitmap Graphics::Capture(const Camera& camera, int width, int height) {
    RenderTexture target(width, height);
    DrawCamera(camera, target);
    return target.ReadPixels();
}

void Graphics::DrawCamera(const Camera& camera, RenderTexture& target) {
    if (!Available()) return;
    target.BeginDrawing();
    if (camera.Background == CameraBackground::Keep) TheCompositor().Brush.Clear(Color::Clear());
    TheCompositor().DrawStack(camera, target, 1);
    target.EndDrawing();
}

void Graphics::DrawOver(RenderTexture& target, const Material& material) {
    if (!Available()) return;
    target.BeginDrawing();
    TheCompositor().Brush.Cover(material);
    target.EndDrawing();
}

void Graphics::SetSmoothEdges(bool smooth) {
    TheCompositor().SmoothEdges = smooth;
}

float Graphics::RenderScale() {
    return TheCompositor().RenderScale;
}

void Graphics::SetRenderScale(float scale) {
    TheCompositor().RenderScale = std::clamp(scale, kLeastRenderScale, 1.0f);
}

}  // namespace platform
