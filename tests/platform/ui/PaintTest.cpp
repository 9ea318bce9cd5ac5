/*
 * Renders interface trees into an offscreen window and checks the brightness of single pixels. The
 * window has a tenth of the logical screen's size on each axis, so positions are given in logical
 * pixels from the middle and divided by ten on reading. Each picture starts from a black backdrop,
 * so a bright pixel comes from what the test itself draws.
 */
#include "platform/device/Window.h"
#include "platform/render/Graphics.h"
#include "platform/ui/UiFixture.h"

namespace platform {
namespace {

/// Comes first among the bases, so that the graphics device outlives the runtime.
struct OffscreenWindow {
    std::unique_ptr<Window> Device = Window::Open({"Test", 192, 108, true});
};

class UiPaint : public OffscreenWindow, public UiFixture {
protected:
    void Show(std::string_view children) {
        // Fatal assertions need a function returning void, so the picture goes into a member
        // instead of being returned.
        ASSERT_TRUE(Device);
        Screen::SetWindowSize(192, 108);
        BuildCanvas(fmt::format(R"({{"Image": {{"Tint": "black"}}}}, {})", children));
        _picture = Graphics::CaptureScreen();
    }

    /// How bright the picture is at an offset from its middle, in logical pixels.
    float At(float x, float y) const { return _picture.At((kMiddle.x + x) / 10, (kMiddle.y - y) / 10).g; }

    Bitmap _picture;
};

TEST_F(UiPaint, LaterSiblingsCoverEarlierOnesAndGroupsMultiply) {
    Show(R"({"RectTransform": {"Size": 400}, "Image": {}},
            {"RectTransform": {"Size": 200}, "Image": {"Tint": "black"}},
            {"CanvasGroup": {"Alpha": 0.5}, "children": [
                {"RectTransform": {"Size": 100}, "CanvasGroup": {"Alpha": 0.5}, "Image": {}}]})");
    EXPECT_EQ(At(150, 0), 1);
    EXPECT_EQ(At(75, 0), 0);
    // The alphas of the two nested groups multiply, 0.5 * 0.5, which leaves a quarter of white
    // over the black square.
    EXPECT_NEAR(At(0, 0), 0.25f, 0.02f);
}

TEST_F(UiPaint, MasksNestAndEndWithTheirChildren) {
    Show(R"({"RectTransform": {"Size": [800, 200]}, "RectMask": {}, "children": [
                {"RectTransform": {"Size": 600}, "Image": {"Fill": "Radial", "FillAmount": 0.25},
                 "Mask": {"ShowMaskGraphic": false}, "children": [{"RectTransform": {"Size": 2000}, "Image": {}}]}]},
            {"RectTransform": {"At": [-600, 0], "Size": 200}, "Image": {"Fill": "Horizontal", "FillAmount": 0.5}})");
    EXPECT_EQ(At(200, 50), 1);
    // In turn: above the rectangular mask, which ends at 100; beyond the image mask, which ends at
    // 300; two quarters the radial fill leaves out; and the unfilled half of the bar.
    for (const Vec2& hidden : {Vec2(200, 150), Vec2(350, 50), Vec2(-200, 50), Vec2(200, -50), Vec2(-550, 0)}) {
        EXPECT_EQ(At(hidden.x, hidden.y), 0) << hidden.x << " " << hidden.y;
    }
    // The bar lies outside both masks and is still drawn, so they end with their own children.
    EXPECT_EQ(At(-650, 0), 1);
}

TEST_F(UiPaint, TextIsSolidInsideItsOutlineAtAnySize) {
    Show(R"({"Text": {"Text": "I", "FontSize": 900, "OutlineWidth": 0.15, "OutlineColor": "#808080"}})");
    EXPECT_EQ(At(0, 0), 1);
    // Here lies the outline, whose grey of 0x80 is about half of full brightness.
    EXPECT_NEAR(At(130, 0), 0.5f, 0.02f);
    EXPECT_EQ(At(260, 0), 0);
}

}  // namespace
}  // namespace platform
