/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType into distance fields packed on texture
 * pages. Open only tests the file; Opened loads it again at the first use and keeps the handles
 * for Has, Shape and Draw. PictureOf draws a glyph once, through Draw and Store, and afterwards
 * answers from its map.
 */
#include "platform/text/Typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/text/DistanceField.h"

namespace platform {

namespace {

/// Pixels to the font size in a field. Glyphs are first drawn twice as large.
constexpr int kFieldSize = 48;
constexpr int kDrawnSize = 2 * kFieldSize;
// 0.25 * 96 = 24 drawn pixels, which halve to 12 in the field, just the reach that Draw asks for.
constexpr int kDrawnMargin = Typeface::kFieldReach * kDrawnSize;
constexpr int kPageSize = 1024;
constexpr int kShapingScale = 4096;

AnyAssetPtr LoadTypeface(const CatalogueEntry& entry) {
    return Typeface::Open(entry.FullPath());
}

const AssetLoader kLoader("font", TypeName<Typeface>(), &LoadTypeface);

int RoundUpToEven(int number) {
    return number + number % 2;
}

}  // namespace

// FT_Done_FreeType closes the library's faces too, so Face needs no release of its own. Handles
// that OpenHandles gives up halfway are released here as well.
struct Typeface::Handles {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    hb_font_t* Shaper = nullptr;

    ~Handles() {
        hb_font_destroy(Shaper);
        FT_Done_FreeType(Library);
    }
};

std::shared_ptr<Typeface::Handles> Typeface::OpenHandles(const Path& file) {
    const auto handles = std::make_shared<Handles>();
    if (FT_Init_FreeType(&handles->Library) || FT_New_Face(handles->Library, file.c_str(), 0, &handles->Face) ||
        FT_Set_Pixel_Sizes(handles->Face, 0, kDrawnSize)) {
        return nullptr;
    }
    hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    handles->Shaper = hb_font_create(face);
    hb_font_set_scale(handles->Shaper, kShapingScale, kShapingScale);
    // The font holds a reference to the face and the face one to the blob, so only the local
    // references end here.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return handles;
}

AssetPtr<Typeface> Typeface::Open(const Path& file) {
    if (!OpenHandles(file)) return nullptr;
    const AssetPtr<Typeface> typeface = MakeAsset<Typeface>();
    typeface->_file = file;
    return typeface;
}

Typeface::Handles* Typeface::Opened() const {
    // A failure is remembered like a success, so an unreadable file is tried and logged once.
    if (_handles || _unreadable) return _handles.get();
    _handles = OpenHandles(_file);
    _unreadable = !_handles;
    if (_unreadable) Log::Error("The font {} can no longer be read", _file.string());
    return _handles.get();
}

bool Typeface::Has(char32_t character) const {
    const Handles* const handles = Opened();
    return handles && FT_Get_Char_Index(handles->Face, character) != 0;
}

std::vector<Typeface::ShapedGlyph> Typeface::Shape(std::u32string_view text, size_t start, size_t count) const {
    // Joined letters are hard on children who are learning to read.
    constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    const Handles* const handles = Opened();
    if (!handles) return {};
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz sees the characters around the range as context, so letters at its ends can take
    // their joining forms.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.data()), text.size(), start, count);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->Shaper, buffer, &kNoLigatures, 1);

    unsigned length = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &length);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    constexpr float kUnit = 1.0f / kShapingScale;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < length; ++i) {
        // After shaping, codepoint holds a glyph index. An x_advance of 2048 becomes 0.5 font
        // sizes.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, places[i].x_advance * kUnit,
                          Vec2(places[i].x_offset, places[i].y_offset) * kUnit});
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

const Typeface::GlyphPicture& Typeface::PictureOf(uint32_t glyph) {
    const auto found = _pictures.find(glyph);
    // Empty pictures are kept too, so a glyph that cannot be drawn is not tried again. References
    // into the map stay valid as it grows.
    return found != _pictures.end() ? found->second : _pictures[glyph] = Draw(glyph);
}

Typeface::GlyphPicture Typeface::Draw(uint32_t glyph) {
    const Handles* const handles = Opened();
    if (!handles) return {};
    const FT_Face face = handles->Face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    const FT_GlyphSlot slot = face->glyph;
    const int width = slot->bitmap.width, height = slot->bitmap.rows;
    // A glyph of at most 1024 pixels gives a field of at most (1024 + 48) / 2 = 536, which fits on
    // a page.
    if (width == 0 || height == 0 || std::max(width, height) > kPageSize) return {};

    Bitmap coverage(RoundUpToEven(width) + 2 * kDrawnMargin, RoundUpToEven(height) + 2 * kDrawnMargin, 1);
    for (int y = 0; y < height; ++y) {
        std::copy_n(slot->bitmap.buffer + y * slot->bitmap.pitch, width, coverage.Row(y + kDrawnMargin) + kDrawnMargin);
    }
    const Rect uv = Store(MakeDistanceField(coverage, kFieldReach * kFieldSize));

    const Vec2 size = Vec2(coverage.Width, coverage.Height) / float{kDrawnSize};
    const Vec2 topLeft = Vec2(slot->bitmap_left - kDrawnMargin, slot->bitmap_top + kDrawnMargin) / float{kDrawnSize};
    // Store may add a page, so it has to run before the last page is read here. The area starts at
    // its bottom left, hence the height taken off the top.
    return {_pages.back().Get(), {topLeft.x, topLeft.y - size.y, size.x, size.y}, uv};
}

Rect Typeface::Store(const Bitmap& field) {
    // A field that would pass the right edge starts a new row below the tallest field of the
    // current one, as a width of 50 does at x = 1000.
    if (_cursor.x + field.Width > kPageSize) _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    if (_pages.empty() || _cursor.y + field.Height > kPageSize) {
        _pages.push_back(MakeAsset<Texture>(Bitmap(kPageSize, kPageSize, 1)));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    Texture& page = *_pages.back();
    page.Write(_cursor.x, _cursor.y, field);
    const Rect uv = page.UvOf(_cursor.x, _cursor.y, field.Width, field.Height);
    _cursor.x += field.Width;
    _rowHeight = std::max(_rowHeight, field.Height);
    return uv;
}

}  // namespace platform
