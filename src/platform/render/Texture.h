#pragma once

#include <future>

#include "platform/core/Files.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/Bitmap.h"
#include "platform/render/GpuObject.h"

namespace platform {

/// When a picture read ahead goes to the device: on a frame soon after its reading is done, or only on its first draw,
/// for one that a later screen shows while the frames until then must stay short.
enum class SendAhead { Soon, OnFirstDraw };

/// A picture that can be drawn. Its coordinates run from (0, 0) at the bottom left to (1, 1) at the top right.
class Texture : public Asset {
public:
    bool Repeats = false;

    Texture() = default;
    explicit Texture(Bitmap pixels) { SetPixels(std::move(pixels)); }
    /// A clear picture, which takes no memory for its pixels until a part is written.
    Texture(int width, int height) : _size(width, height) {}
    ~Texture() override;
    /// From a PNG or JPEG file's bytes; empty, with a line in the log, if they are corrupt.
    static AssetPtr<Texture> Decode(std::string_view bytes);
    /// Reads only the file's size now, and its pixels when they are first needed.
    static AssetPtr<Texture> FromFile(const Path& file);

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }

    virtual Bitmap ReadPixels();
    /// As `ReadPixels`, but a picture that comes from a file is read on a thread of its own.
    std::future<Bitmap> ReadPixelsSoon();
    /// Replaces the picture, and its size with it.
    void SetPixels(Bitmap pixels);
    /// Overwrites a part, counted from the top left, of a picture that was given as pixels.
    void Write(int x, int y, const Bitmap& part);
    /// The coordinates of a part that is counted in pixels from the top left.
    Rect UvOf(int x, int y, int width, int height) const;

    /// For the renderer: its name on the device, brought up to date. Counts as drawing it. A picture that is drawn in
    /// perspective may be far away, and gets smaller levels from then on; one that is only drawn flat on the screen is
    /// shown at about its own size and needs none.
    virtual unsigned Upload(bool inPerspective = false);

    /// Starts a count of the pictures drawn, for `ReleaseUndrawn`.
    static void CountDrawsFromNow();
    /// Frees the device's copy of each picture read from a file that has not been drawn since the count began, and
    /// gives the freed memory back to the system. Such a picture is read from its file again when it is next drawn.
    /// What is read ahead and still not drawn is dropped too. The number of bytes freed on the device, about.
    static size_t ReleaseUndrawn();
    /// As `ReleaseUndrawn`, but what is being read ahead goes on: for a new screen that has not yet drawn, so that the
    /// pictures of the one before leave the device before its own arrive.
    static size_t ReleaseLeftBehind();

    /// Keeps the device's copy of each picture that was drawn in the count before this one through this count and the
    /// next, for a screen that the player comes back to from the next one.
    static void KeepDrawnBefore();
    /// Keeps the device's copy through this count, for a screen that will draw it later.
    void KeepForNextScreen();
    /// Keeps it so, and starts reading a picture that is not on the device from its file, on a thread of its own, so
    /// that its first draw need not wait for the whole of it. One that will be drawn in perspective is read with its
    /// smaller levels, also if it is on the device without them.
    void ReadAhead(bool inPerspective = false, SendAhead send = SendAhead::Soon);
    /// For the renderer, before a frame's first `Upload`: starts reading a picture that is not on the device, as
    /// `ReadAhead` does but for this frame only, so that the pictures a frame shows first are read side by side.
    void StartReading(bool inPerspective, SendAhead send = SendAhead::Soon);
    /// For the renderer, before a frame: sends to the device one picture whose reading ahead is done, so that the frame
    /// that first draws several need not send them all.
    static void UploadOneReadAhead();
    /// Whatever loads a picture means to draw it before long.
    void OnRequested() override { KeepForNextScreen(); }

protected:
    glm::ivec2 _size{0, 0};
    GpuObject _gpu;

private:
    static size_t Release(bool dropReadsAhead);
    void UploadAll();
    /// Whether the next `Upload` sends the whole picture, from its file if it has one, rather than what changed.
    bool UploadsWhole() const;
    /// The smallest level it gets when seen in perspective.
    int LastLevel() const;

    Bitmap _pixels;
    /// Its levels as the device wants them, none if the file is corrupt, while it is read ahead.
    std::future<std::vector<Bitmap>> _ahead;
    /// Sent to the device when its reading ahead was done, and not drawn since.
    bool _sentUndrawn = false;
    /// The last count through which its device copy stays, drawn or not.
    uint64_t _keptThroughCount = 0;
    Path _file;
    bool _reallocate = true;
    uint64_t _drawnInCount = 0;
    bool _field = false;
    bool _inPerspective = false;
    bool _hasSmallerLevels = false;
    int _staleFrom = 0;
    int _staleTo = 0;

    PLATFORM_ASSET(Texture, Asset, ())
};

}  // namespace platform
