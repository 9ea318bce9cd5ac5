#pragma once

#include <string>

#include "platform/render/Bitmap.h"

namespace platform {

class Camera;
class Material;
class RenderTexture;

/// What the last frame cost.
struct FrameStats {
    int DrawCalls = 0;
    int Triangles = 0;
    /// Giving the commands, before waiting for the picture to be finished.
    double CpuMilliseconds = 0;
    /// From the same start until the picture is finished.
    double GpuMilliseconds = 0;
};

/// Draws the scenes. Without an open `Window` there is no device: nothing is drawn, and captures are black.
class Graphics {
public:
    static bool Available();
    static std::string DeviceName();
    static bool IsSoftware();
    /// The longest side that a texture may have; 0 without a device.
    static int MaxTextureSize();

    /// Draws every camera, then what lies on the screen, at the window's size, and waits until it is finished.
    static void DrawFrame();
    /// Copies the last frame to the window.
    static void Present();
    static FrameStats LastFrame();

    /// The whole screen as it is now, with smooth edges, `scale` times the window's size.
    static Bitmap CaptureScreen(int scale = 1);
    /// One camera with its stack.
    static Bitmap Capture(const Camera& camera, int width, int height);
    static void DrawCamera(const Camera& camera, RenderTexture& target);
    /// Draws a material over the whole of a picture.
    static void DrawOver(RenderTexture& target, const Material& material);

    /// Whether frames are multisampled; at first, unless the device is a software renderer.
    static void SetSmoothEdges(bool smooth);
    /// The share of the window's resolution at which cameras that allow it draw.
    static float RenderScale();
    static void SetRenderScale(float scale);
};

}  // namespace platform
