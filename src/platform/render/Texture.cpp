#include "platform/render/Texture.h"

#include <GLES3/gl3.h>
#include <malloc.h>
#include <stb_image.h>

#include <thread>

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/core/FrameNotes.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

/// Smaller levels than this would blend the neighbours in an atlas.
constexpr int kLastClampedLevel = 2;

/// The pictures that can be read again from their files, those of them that are being read ahead, in the order that
/// their reading began, and the number of the current count of draws.
struct FilePictures {
    std::unordered_set<Texture*> All;
    std::vector<Texture*> Reading;
    uint64_t Count = 1;
};

FilePictures& Pictures() {
    // Never destroyed: a picture may outlive the runtime's systems.
    static auto* pictures = new FilePictures;
    return *pictures;
}

/// Turns rows into what the device wants: bottom first, and multiplied by alpha so that filtering leaves no dark
/// fringes.
Bitmap ForDevice(Bitmap rows) {
    rows.FlipRows();
    if (rows.Channels == 1) return rows;
    for (uint8_t *pixel = rows.Row(0), *end = rows.Row(rows.Height); pixel != end; pixel += 4) {
        if (pixel[3] == 255) continue;
        for (int i = 0; i < 3; ++i) pixel[i] = (pixel[i] * pixel[3] + 127) / 255;
    }
    return rows;
}

/// A copy of some rows as the device wants them.
Bitmap RowsForDevice(const Bitmap& source, int from, int to) {
    Bitmap rows(source.Width, to - from, source.Channels);
    std::copy(source.Row(from), source.Row(to), rows.Pixels.begin());
    return ForDevice(std::move(rows));
}

/// Each pixel the mean of the four it covers, for four channels; an odd last row or column is left out. A side of one
/// stays one.
Bitmap HalfSize(const Bitmap& level) {
    Bitmap half(std::max(level.Width / 2, 1), std::max(level.Height / 2, 1));
    const int across = level.Width > 1 ? 4 : 0;
    for (int y = 0; y < half.Height; ++y) {
        const uint8_t* top = level.Row(std::min(2 * y, level.Height - 1));
        const uint8_t* bottom = level.Row(std::min(2 * y + 1, level.Height - 1));
        uint8_t* out = half.Row(y);
        for (int x = 0; x < half.Width; ++x, top += 8, bottom += 8, out += 4) {
            for (int c = 0; c < 4; ++c) {
                out[c] = static_cast<uint8_t>((top[c] + top[c + across] + bottom[c] + bottom[c + across] + 2) >> 2);
            }
        }
    }
    return half;
}

/// A picture and its smaller levels, down to `lastLevel` or to a single pixel. They are made here rather than by the
/// device: a software renderer builds a program for that on first use, and for each new size, which takes longer than
/// many frames.
std::vector<Bitmap> WithSmallerLevels(Bitmap level, int lastLevel) {
    std::vector<Bitmap> levels;
    levels.push_back(std::move(level));
    while (static_cast<int>(levels.size()) <= lastLevel && (levels.back().Width > 1 || levels.back().Height > 1)) {
        levels.push_back(HalfSize(levels.back()));
    }
    return levels;
}

void UploadLevels(const std::vector<Bitmap>& levels) {
    for (size_t index = 0; index < levels.size(); ++index) {
        const Bitmap& level = levels[index];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(index), GL_RGBA8, level.Width, level.Height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.Pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size() - 1));
}

/// The levels of a picture's file as the device wants them, down to `lastLevel`; none if the file is corrupt.
std::vector<Bitmap> ReadLevels(const Path& file, int lastLevel) {
    std::optional<Bitmap> pixels = Bitmap::Decode(Files::Read(file).value_or(""));
    if (!pixels) return {};
    // Changed in place: a copy of a large sheet on each of several threads at once would raise the peak of memory.
    return WithSmallerLevels(ForDevice(std::move(*pixels)), lastLevel);
}

/// A picture's file as it stands, top row first; empty, with a line in the log, if it is corrupt.
Bitmap ReadFile(const Path& file) {
    if (std::optional<Bitmap> pixels = Bitmap::Decode(Files::Read(file).value_or(""))) return std::move(*pixels);
    Log::Error("The picture {} is corrupt", file.string());
    return {};
}

/// What `read` gives, worked out on a thread of its own. Detached, so that a picture let go while it is read waits for
/// nothing.
template <class Read>
std::future<std::invoke_result_t<Read>> ReadOnItsOwnThread(Read read) {
    std::packaged_task<std::invoke_result_t<Read>()> task(std::move(read));
    std::future<std::invoke_result_t<Read>> result = task.get_future();
    std::thread(std::move(task)).detach();
    return result;
}

AnyAssetPtr LoadTexture(const CatalogueEntry& entry) {
    const AssetPtr<Texture> texture = Texture::FromFile(entry.FullPath());
    if (texture) texture->Repeats = entry.Data->value("wrap", "") == "repeat";
    return texture;
}

const AssetLoader kLoader("texture", TypeName<Texture>(), &LoadTexture);

}  // namespace

AssetPtr<Texture> Texture::Decode(std::string_view bytes) {
    std::optional<Bitmap> pixels = Bitmap::Decode(bytes);
    if (pixels) return MakeAsset<Texture>(std::move(*pixels));
    Log::Warning("{} bytes are no PNG or JPEG picture", bytes.size());
    return nullptr;
}

AssetPtr<Texture> Texture::FromFile(const Path& file) {
    const AssetPtr<Texture> texture = MakeAsset<Texture>();
    int channels = 0;
    if (!stbi_info(file.c_str(), &texture->_size.x, &texture->_size.y, &channels)) return nullptr;
    texture->_file = file;
    Pictures().All.insert(texture.Get());
    return texture;
}

Texture::~Texture() {
    if (!_file.empty()) Pictures().All.erase(this);
    std::erase(Pictures().Reading, this);
}

void Texture::CountDrawsFromNow() {
    ++Pictures().Count;
}

size_t Texture::ReleaseUndrawn() {
    return Release(/*dropReadsAhead=*/true);
}

size_t Texture::ReleaseLeftBehind() {
    return Release(/*dropReadsAhead=*/false);
}

size_t Texture::Release(bool dropReadsAhead) {
    FilePictures& pictures = Pictures();
    size_t freed = 0;
    for (Texture* texture : pictures.All) {
        // What was read ahead for the new screen and is still not drawn is not wanted yet, though it may have been
        // sent to the device; a picture kept for it stays.
        if (dropReadsAhead) texture->_ahead = {};
        const bool kept = texture->_drawnInCount == pictures.Count || texture->_keptThroughCount >= pictures.Count;
        const bool sentForNothing = dropReadsAhead && std::exchange(texture->_sentUndrawn, false);
        if (!texture->_gpu || (kept && !sentForNothing)) continue;
        texture->_gpu = {};
        constexpr double kWithSmallerLevels = 1.0 + 1.0 / 4 + 1.0 / 16;
        freed += static_cast<size_t>(texture->Width() * texture->Height() * 4 *
                                     (texture->_hasSmallerLevels ? kWithSmallerLevels : 1));
    }
    // On a software device each was a block of the heap, which the allocator would otherwise keep for itself.
    malloc_trim(0);
    return freed;
}

void Texture::KeepDrawnBefore() {
    FilePictures& pictures = Pictures();
    for (Texture* texture : pictures.All) {
        if (texture->_drawnInCount + 1 == pictures.Count) texture->_keptThroughCount = pictures.Count + 1;
    }
}

void Texture::KeepForNextScreen() {
    _keptThroughCount = std::max(_keptThroughCount, Pictures().Count);
}

void Texture::ReadAhead(bool inPerspective, SendAhead send) {
    KeepForNextScreen();
    StartReading(inPerspective, send);
}

void Texture::StartReading(bool inPerspective, SendAhead send) {
    _inPerspective = _inPerspective || inPerspective;
    // Only what the next upload sends whole is read: one not on the device, or one there that is now seen in
    // perspective for the first time and so wants its smaller levels. Without a device nothing is drawn, and nothing
    // need be read.
    if (_file.empty() || !UploadsWhole() || _ahead.valid() || !GpuObject::DevicePresent()) return;
    _ahead = ReadOnItsOwnThread(
        [file = _file, lastLevel = _inPerspective ? LastLevel() : 0] { return ReadLevels(file, lastLevel); });
    // One to be sent on its first draw is not waited for by the frames before it.
    std::vector<Texture*>& reading = Pictures().Reading;
    if (send == SendAhead::OnFirstDraw) {
        std::erase(reading, this);
    } else if (std::ranges::find(reading, this) == reading.end()) {
        reading.push_back(this);
    }
}

void Texture::UploadOneReadAhead() {
    std::vector<Texture*>& reading = Pictures().Reading;
    // A read that a draw has taken meanwhile, or that was dropped, is no longer waited for.
    std::erase_if(reading, [](const Texture* texture) { return !texture->_ahead.valid(); });
    const auto done = std::ranges::find_if(reading, [](const Texture* texture) {
        return texture->_ahead.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (done == reading.end()) return;
    Texture* const texture = *done;
    reading.erase(done);
    texture->UploadAll();
    texture->_reallocate = false;
    texture->_sentUndrawn = true;
}

Bitmap Texture::ReadPixels() {
    return _file.empty() ? _pixels : ReadFile(_file);
}

std::future<Bitmap> Texture::ReadPixelsSoon() {
    if (!_file.empty()) return ReadOnItsOwnThread([file = _file] { return ReadFile(file); });
    std::promise<Bitmap> pixels;
    pixels.set_value(ReadPixels());
    return pixels.get_future();
}

void Texture::SetPixels(Bitmap pixels) {
    _size = {pixels.Width, pixels.Height};
    _pixels = std::move(pixels);
    _ahead = {};
    if (!_file.empty()) Pictures().All.erase(this);
    _file.clear();
    _reallocate = true;
}

void Texture::Write(int x, int y, const Bitmap& part) {
    // A clear picture drawn before its first part stands on the device as a single pixel.
    if (_pixels.Empty() && _file.empty()) {
        _pixels = Bitmap(_size.x, _size.y, part.Channels);
        _reallocate = true;
    }
    const bool fits = x >= 0 && y >= 0 && x + part.Width <= _pixels.Width && y + part.Height <= _pixels.Height;
    if (!fits || part.Channels != _pixels.Channels) return Log::Error("A part does not fit into its texture");
    for (int row = 0; row < part.Height; ++row) {
        std::copy(part.Row(row), part.Row(row + 1), _pixels.Row(y + row) + x * part.Channels);
    }
    _staleFrom = _staleFrom == _staleTo ? y : std::min(_staleFrom, y);
    _staleTo = std::max(_staleTo, y + part.Height);
}

Rect Texture::UvOf(int x, int y, int width, int height) const {
    const Vec2 size = Size();
    return {x / size.x, 1 - (y + height) / size.y, width / size.x, height / size.y};
}

unsigned Texture::Upload(bool inPerspective) {
    _inPerspective = _inPerspective || inPerspective;
    if (UploadsWhole()) {
        UploadAll();
    } else if (_staleFrom != _staleTo) {
        const Bitmap rows = RowsForDevice(_pixels, _staleFrom, _staleTo);
        glBindTexture(GL_TEXTURE_2D, _gpu.Name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _size.y - _staleTo, rows.Width, rows.Height,
                        rows.Channels == 1 ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, rows.Pixels.data());
    }
    _reallocate = false;
    _sentUndrawn = false;
    _staleFrom = _staleTo = 0;
    _drawnInCount = Pictures().Count;
    return _gpu.Name();
}

bool Texture::UploadsWhole() const {
    // A written picture with smaller levels is made whole again, levels and all; so is one first seen in perspective.
    const bool wantsLevels = _inPerspective && !_field;
    return !_gpu || _reallocate || (_staleFrom != _staleTo && _hasSmallerLevels) || wantsLevels != _hasSmallerLevels;
}

int Texture::LastLevel() const {
    return Repeats ? std::numeric_limits<int>::max() : kLastClampedLevel;
}

void Texture::UploadAll() {
    const FrameNotes::Scope note("upload picture", _file.empty() ? AssetName() : _file.filename().string());
    std::vector<Bitmap> levels;
    if (_ahead.valid()) {
        levels = std::exchange(_ahead, {}).get();
        if (levels.empty()) Log::Error("The picture {} is corrupt", _file.string());
    } else if (Bitmap pixels = ReadPixels(); !pixels.Empty()) {
        levels.push_back(ForDevice(std::move(pixels)));
    }
    if (levels.empty()) levels.emplace_back(1, 1);
    const bool field = _field = levels[0].Channels == 1;

    _gpu = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    _hasSmallerLevels = _inPerspective && !field;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, _hasSmallerLevels ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    if (_hasSmallerLevels) {
        // A picture read ahead before it was first seen in perspective has only its own size.
        if (levels.size() == 1) levels = WithSmallerLevels(std::move(levels[0]), LastLevel());
        UploadLevels(levels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, field ? GL_R8 : GL_RGBA8, levels[0].Width, levels[0].Height, 0,
                     field ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, levels[0].Pixels.data());
    }
}

}  // namespace platform
