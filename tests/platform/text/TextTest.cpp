/*
 * Checks how words become lines and glyphs: where lines break, how far the size shrinks to fit,
 * which font supplies a character, what a glyph's picture holds, and how capitals and word
 * boundaries depend on the language. The layout tests share one text component of size 20, which
 * is refilled with new words and a new size before its layout is read. The tests of Unicode need
 * no runtime and call its functions directly.
 */
#include "platform/text/Text.h"

#include "platform/content/Catalogue.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Typeface.h"
#include "platform/text/Unicode.h"
#include "platform/ui/UiFixture.h"
#include "support/TemporaryFolder.h"

namespace platform {
namespace {

/// Sets text in the game's own fonts.
class TextSetting : public UiFixture {
protected:
    // The result is a reference obtained from the one text that every call refills, so a test
    // reads it before calling again.
    const TextLayout& Set(std::string words, Vec2 size) {
        _text->SetText(std::move(words));
        _text->GetRectTransform().SetSize(size);
        return _text->GetLayout();
    }

    Ref<Text> _text = Build(R"({"RectTransform": {}, "Text": {"FontSize": 20}})")->Get<Text>();
};

TEST_F(TextSetting, BreaksLinesWhereTheLanguageAllows) {
    struct Case {
        std::string Words;
        float Width;
        int Lines;
        std::vector<size_t> WrappedAt;
    };
    // WrappedAt holds the index of the character, not the byte, that opens a wrapped line: 8 is
    // the j of jump. Breaks written into the text are not listed, so "run", an empty line, "and"
    // and "jump" make four lines with no entry. At size 20, three 跑 fit into 65, hence the break
    // at 3. Even with no width a line takes one character, so abc breaks at 1 and 2.
    for (const Case& each : std::vector<Case>{{"", 100, 0, {}},
                                              {"run and jump", 400, 1, {}},
                                              {"run and jump", 100, 2, {8}},
                                              {"run\n\nand<br>jump", 400, 4, {}},
                                              {"跑跑跑跑跑跑", 65, 2, {3}},
                                              {"가나 다라 마바", 72, 3, {3, 6}},
                                              {"abc", 0, 3, {1, 2}}}) {
        const TextLayout& layout = Set(each.Words, {each.Width, 500});
        EXPECT_EQ(layout.LineCount, each.Lines) << each.Words;
        EXPECT_EQ(layout.WrappedAt, each.WrappedAt) << each.Words;
    }
}

TEST_F(TextSetting, ShrinksRatherThanSplitAWordButNotBelowItsLimit) {
    _text->MinFontSize = 8;
    EXPECT_EQ(Set("Go", {120, 100}).FontSize, 20);
    const TextLayout& shrunk = Set("Datenschutzerklärung", {150, 100});
    EXPECT_EQ(shrunk.LineCount, 1);
    EXPECT_LE(shrunk.Size.x, 150.01f);
    // The word cannot fit into 10 units even at size 8, so the size stops at MinFontSize instead
    // of shrinking on.
    EXPECT_EQ(Set("Datenschutzerklärung", {10, 10}).FontSize, 8);
}

TEST_F(TextSetting, FallsBackByCharacterOrByTag) {
    const FontAsset* own = _text->Font.Get();
    const FontAsset* eastAsian = own->Fallbacks.at(0).Get();
    EXPECT_TRUE(own->HasCharacters("Żółć ğış Привет\n"));
    // One character the font lacks is enough for a no, although it has the A.
    EXPECT_FALSE(own->HasCharacters("A星"));

    EXPECT_EQ(Set("A星", {400, 100}).Glyphs.at(0).Font, own);
    EXPECT_EQ(_text->GetLayout().Glyphs.at(1).Font, eastAsian);
    // The tag overrides the font even for the A, which the text's own font could have supplied.
    EXPECT_EQ(Set("<font=\"EastAsianFont\">A星", {400, 100}).Glyphs.at(0).Font, eastAsian);
    EXPECT_EQ(_text->PlainText(), "A星");
    // The tag with an unknown name adds no glyph, and the byte 0xFF, which is never valid in
    // UTF-8, still takes one beside the A.
    EXPECT_EQ(Set("<font=\"Unknown\">A\xff", {400, 100}).Glyphs.size(), 2u);
}

TEST_F(TextSetting, AGlyphsFieldIsHighInsideItAndLowFarFromIt) {
    const SetGlyph dot = Set(".", {100, 100}).Glyphs.at(0);
    const Typeface::GlyphPicture picture = dot.Font->Face->PictureOf(dot.Id);
    const Bitmap page = picture.Page->ReadPixels();
    // Texture coordinates count upwards from the bottom and rows are taken from the top, so y is
    // turned over before it picks a row.
    const auto at = [&](Vec2 uv) { return page.Row((1 - uv.y) * page.Height)[static_cast<int>(uv.x * page.Width)]; };
    EXPECT_GT(at(picture.Uv.Center()), 145);
    // Three hundredths of the picture's size in from its lowest corner, well away from the dot.
    EXPECT_EQ(at(picture.Uv.Min() + picture.Uv.Size() * 0.03f), 0);
}

// A font is read only once it is used, so a file that went in between must not bring the game down.
TEST_F(TextSetting, AFontWhoseFileIsGoneByItsFirstUseShapesNothingAndSaysSo) {
    const TemporaryFolder folder;
    const Path copy = folder / "font.ttf";
    std::filesystem::copy_file(Catalogue::Get().Find("Comfortaa", TypeName<Typeface>()).front()->FullPath(), copy);
    const AssetPtr<Typeface> font = Typeface::Open(copy);
    // Opening succeeds without reading the font, which is why the file can be removed only after
    // this check.
    ASSERT_TRUE(font);
    std::filesystem::remove(copy);

    std::vector<std::string> errors;
    const LogListener listener([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_FALSE(font->Has(U'a'));
    EXPECT_TRUE(font->Shape(U"run", 0, 3).empty());
    // Two uses failed, Has and Shape, yet the error is logged once, and it names the path.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(copy.string()), std::string::npos);
    EXPECT_FALSE(Typeface::Open(copy));
}

TEST(UnicodeText, CapitalsFollowTheLanguage) {
    // ß becomes two letters, so the result can hold more characters than the input.
    EXPECT_EQ(Unicode::ToUpper("straße ёж"), "STRASSE ЁЖ");
    EXPECT_EQ(Unicode::ToUpper("iyi", "tr"), "İYİ");
}

TEST(UnicodeText, WordsFollowTheLanguage) {
    struct Case {
        std::string_view Words;
        size_t Character;
        const char* Language;
        bool Splits;
    };
    // Character is the index a break would come before. In "run and jump", 4 is the a, where a
    // word starts, and 5 falls inside "and". Chinese has no spaces to go by: 2 parts 快来 from 看看,
    // while 3 cuts 看看 in two. The start of the text and an index past its end split nothing.
    for (const Case& each : std::vector<Case>{{"run and jump", 4, "en_GB", false},
                                              {"run and jump", 5, "en_GB", true},
                                              {"Datenschutz", 5, "de", true},
                                              {"快来看看！", 2, "zh_Hans", false},
                                              {"快来看看！", 3, "zh_Hans", true},
                                              {"快来看看！", 4, "zh_Hans", false},
                                              {"구경해 봐요", 2, "ko", true},
                                              {"run", 0, "en_GB", false},
                                              {"run", 9, "en_GB", false}}) {
        EXPECT_EQ(Unicode::SplitsAWord(each.Words, each.Character, each.Language), each.Splits)
            << each.Words << " at " << each.Character;
    }
}

}  // namespace
}  // namespace platform
