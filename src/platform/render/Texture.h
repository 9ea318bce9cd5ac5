#pragma once

#include "platform/core/Files.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace platform {

/// A picture that can be drawn. Its coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public Asset {
public:
    bool Repeats = false;

    Texture() = default;
    explicit Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }
    /// From a PNG or JPEG file's bytes; empty, with a line in the log, if they are corrupt.
    static AssetPtr<Texture> Decode(std::string_view bytes);
    /// Reads only the file's size now, and its pixels when they are first needed.
    static AssetPtr<Texture> FromFile(const Path& file);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    virtual Bitmap ReadPixels();
    /// Replaces the picture, and its size with it.
    void SetPixels(Bitmap pixels);
    /// Overwrites a part, counted from the top left, of a picture that was given as pixels.
    void Write(int x, int y, const Bitmap& part);
    /// The coordinates of a part that is counted in pixels from the top left.
    Rect UvOf(int x, int y, int width, int height) const;

    /// For the renderer: its name on the device, brought up to date.
    virtual unsigned Upload();

protected:
    glm::ivec2 _size{0, 0};
    GpuObject _gpu;

private:
    void UploadAll();

    Bitmap _pixels;
    Path _file;
    bool _reallocate = true;
    int _staleFrom = 0;
    int _staleTo = 0;

    PLATFORM_ASSET(Texture, Asset, ())
};

}  // namespace platform
