#pragma once

#include "platform/render/Texture.h"

namespace platform {

/// A picture that a camera or a video draws into. Without a graphics device it stays black.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, bool smoothEdges = true);

    Bitmap ReadPixels() override;
    unsigned Upload(bool inPerspective = false) override;
    /// Fills it with pixels of its own size.
    void Fill(Bitmap pixels);
    bool SmoothEdges() const { return _smoothEdges; }

    // For the renderer, which draws between these two.
    void BeginDrawing();
    void EndDrawing();

private:
    /// `blank` clears it, for a picture that may be read before it is drawn.
    void Allocate(bool blank = true);
    void BindPicture();

    bool _smoothEdges;
    GpuObject _framebuffer;
    GpuObject _depth;
    GpuObject _sampledFramebuffer;
    /// One of the two holds the samples: a texture where the device can read them in a program, else a buffer.
    GpuObject _sampledColor;
    GpuObject _sampledTexture;

    PLATFORM_ASSET(RenderTexture, Texture, ())
};

}  // namespace platform
