#include <gtest/gtest.h>

#include "app/util/BKUtils.h"
#include "app/util/BK_Globals.h"
#include "app/util/EmptyScene.h"
#include "app/util/ListExtension.h"
#include "app/util/StringExtension.h"
#include "shop/DownloadingAssetsOverlay.h"
#include "support/TemporaryFolder.h"

namespace {

TEST(ListExtension, TakingFromAnEmptyListIsACheckedFailure) {
    std::vector<int> empty;
    EXPECT_THROW(ListExtension::Random(empty), CheckFailure);
    EXPECT_THROW(ListExtension::RemoveRandom(empty), CheckFailure);
    EXPECT_THROW(ListExtension::First(empty), CheckFailure);
    EXPECT_THROW(ListExtension::Last(empty), CheckFailure);
    EXPECT_THROW(ListExtension::Pop(empty), CheckFailure);
    EXPECT_THROW(ListExtension::Next(empty, 1), CheckFailure);
    EXPECT_THROW(ListExtension::RandomElementByWeight(empty, [](int) { return 100.0f; }), CheckFailure);
    EXPECT_EQ(ListExtension::RandomOrDefault(empty), 0);
}

TEST(ListExtension, PushesAtTheFrontAndCountsFromTheBack) {
    std::vector<std::string> list{"a", "b"};
    ListExtension::Push(list, "x");
    EXPECT_EQ(list, (std::vector<std::string>{"x", "a", "b"}));
    ListExtension::Pop(list);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "a"}));

    EXPECT_EQ(ListExtension::ReverseIndexOf(std::vector{1, 2, 1}, 1), 1);
    EXPECT_EQ(ListExtension::ReverseIndexOf(std::vector{1, 2, 1}, 3), 4);
    EXPECT_EQ(ListExtension::ClosestTo(std::vector{1, 5, 3}, 4), 5);
    EXPECT_EQ(ListExtension::ContentToString(std::vector<std::string>{"a", "b"}, ", "), "a, b, ");
    EXPECT_EQ(ListExtension::Next(list, "absent"), "x");
}

TEST(StringExtension, EnumsAreNamedInAnyCaseOrNumbered) {
    EXPECT_EQ(StringExtension::ToEnum<BK_BuildPlatforms>("gOOGLEpLAY"), BK_BuildPlatforms::GooglePlay);
    EXPECT_EQ(StringExtension::ToEnum<BK_BuildPlatforms>("2"), BK_BuildPlatforms::Amazon);
    for (const char* text : {"", "9", "Google Play", "-1"}) {
        EXPECT_THROW(StringExtension::ToEnum<BK_BuildPlatforms>(text), CheckFailure) << text;
    }
}

TEST(BKUtils, ColoursGoToHexAndBack) {
    using BKUtils::HexToColour;
    const Color orange{1, 128 / 255.0f, 0, 1};
    EXPECT_EQ(BKUtils::ColourToHex(orange.WithAlpha(0.2f)), "FF8000");
    EXPECT_EQ(HexToColour("#FF8000"), orange);
    EXPECT_EQ(HexToColour("FF8000"), orange);
    EXPECT_EQ(HexToColour(""), Color::Black());
    for (const char* text : {"#FF8", "FF80", "GG8000", "#"}) EXPECT_THROW(HexToColour(text), CheckFailure) << text;
}

TEST(BKUtils, NumbersEaseWrapAndTurn) {
    EXPECT_FLOAT_EQ(BKUtils::EaseInOut(0, 10, 20, 2), 10);
    EXPECT_FLOAT_EQ(BKUtils::EaseInOut(1, 10, 20, 2), 20);
    EXPECT_FLOAT_EQ(BKUtils::EaseInOut(2, 10, 20, 2), 30);
    EXPECT_EQ(BKUtils::WrapInt(11, 0, 10), 1);
    EXPECT_EQ(BKUtils::WrapInt(-1, 0, 10), 9);
    EXPECT_FLOAT_EQ(BKUtils::WrapFloat(25, 0, 10), 15);
    EXPECT_EQ(BKUtils::Resize({200, 100}, {100, 100}), Vec2(0.5f));
    EXPECT_EQ(BKUtils::ResizeToFit({200, 100}, {100, 100}), Vec2(1));
    EXPECT_FLOAT_EQ(BKUtils::Angle({0, -1}), 270);
    EXPECT_EQ(BKUtils::LayerMaskToInt(LayerMask{1u << 8}), 8);
    EXPECT_EQ(BKUtils::LayerMaskToInt(LayerMask{0}), -1);
}

TEST(EmptyScene, FreesWhatNothingHoldsWhenItStartsAndKeepsTheRest) {
    const TemporaryFolder content;
    Files::Write(content / "catalogue.json", R"({"assets": [{"key": "Kept", "kind": "text", "file": "kept.txt"},
                                                            {"key": "Loose", "kind": "text", "file": "loose.txt"}]})");
    Files::Write(content / "kept.txt", "old");
    Files::Write(content / "loose.txt", "old");
    const Runtime runtime(RuntimeOptions{.ContentFolder = content.Location});
    const AssetPtr<TextAsset> kept = Assets::Load<TextAsset>("Kept");
    EXPECT_EQ(Assets::Load<TextAsset>("Loose")->Text, "old");
    Files::Write(content / "kept.txt", "new");
    Files::Write(content / "loose.txt", "new");

    Node::Create("Empty")->Add<EmptyScene>();
    EXPECT_EQ(Assets::Load<TextAsset>("Loose")->Text, "old");
    Runtime::Step();
    EXPECT_EQ(Assets::Load<TextAsset>("Loose")->Text, "new");
    EXPECT_EQ(Assets::Load<TextAsset>("Kept"), kept);
    EXPECT_EQ(kept->Text, "old");
}

TEST(DownloadingAssetsOverlay, SizesStopAtTheLargestUnit) {
    const std::pair<float, const char*> cases[] = {
        {0, "0.0Bytes"}, {512, "512.0Bytes"},        {513, "0.5kb"},
        {1536, "1.5kb"}, {3 * 1024 * 1024, "3.0mb"}, {0x1p62f, "4096.0pb"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(DownloadingAssetsOverlay::FormatSize(bytes), text) << bytes;
}

}  // namespace
