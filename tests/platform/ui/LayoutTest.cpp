/*
 * Builds small interface trees from JSON, steps the runtime so that layout is applied, and
 * compares the resulting rectangles with sums done by hand. It covers anchors under a scaled
 * canvas, a canvas seen by a camera, and groups that place their children. A change to the window,
 * a group or a node's activity is followed by a step before its effect on the layout is read.
 * Anchored positions are in canvas units, and screen centres are in screen units.
 */
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiFixture.h"

namespace platform {
namespace {

using UiLayout = UiFixture;

TEST_F(UiLayout, RectanglesFollowTheirAnchorsWhenTheWindowChanges) {
    // The canvas scales by height, 1080 / 540 = 2, and so measures 960 by 540. Stretch gives the
    // left, bottom, right and top insets, which leaves 960 - 10 - 30 = 920 by 540 - 20 - 40 = 480.
    // The corner's centre is at (930 - 50, 500 - 50) in canvas units, twice that on the screen.
    const Ref<Node> canvas = Build(R"({"Canvas": {}, "CanvasScaler": {"ReferenceResolution": [900, 540]}, "children": [
        {"name": "Inset", "RectTransform": {"Stretch": [10, 20, 30, 40]}, "children": [
            {"name": "Corner", "RectTransform": {"Anchor": [1, 1], "At": [-50, -50], "Size": 20}},
            {"name": "Filler", "Image": {}}]}]})");
    const auto corner = canvas->Find<RectTransform>("Inset/Corner");
    ExpectNear(canvas->Find<RectTransform>("Inset/Filler")->Size(), {920, 480});
    ExpectNear(corner->ScreenCenter(), {1760, 900});

    // The screen keeps its height of 1080 and becomes 1440 wide, so the scale stays 2 and the
    // canvas is 720 wide: 720 - 40 = 680.
    Screen::SetWindowSize(1024, 768);
    Runtime::Step();
    ExpectNear(canvas->Find<RectTransform>("Inset/Filler")->Size(), {680, 480});
    ExpectNear(corner->ScreenCenter(), {1280, 900});

    corner->GetNode().SetPosition({1300, 900, 0});
    // A position set in the world is turned back into an offset from the anchor: 1300 / 2 = 650,
    // which is 40 short of the inset's right edge at 690.
    ExpectNear(corner->AnchoredPosition(), {-40, -50});
    corner->GetNode().SetParent(canvas, Keep::World);
    ExpectNear(corner->ScreenCenter(), {1300, 900});
}

TEST_F(UiLayout, ACameraCanvasFillsItsCamerasView) {
    // The camera is moved and turned, so the same screen position must come out whatever its pose
    // and for both projections.
    for (const bool orthographic : {true, false}) {
        const Ref<Node> root = Build(R"({"children": [
            {"name": "Eye", "position": [3, 1, -10], "rotation": [10, 40, 0], "Camera": {}},
            {"name": "Canvas", "Canvas": {"WorldCamera": "Eye"}, "children": [
                {"name": "Dot", "RectTransform": {"Anchor": [0.25, 0.75], "Size": 40}}]}]})");
        root->Find<Camera>("Eye")->Orthographic = orthographic;
        Runtime::Step();

        const auto dot = root->Find<RectTransform>("Canvas/Dot");
        ExpectNear(dot->ScreenCenter(), {480, 810}, 0.1f);
        // The dot reaches 20 to each side of (480, 810): 19 away is inside, 21 is outside.
        EXPECT_TRUE(dot->ContainsScreenPoint({499, 829}));
        EXPECT_FALSE(dot->ContainsScreenPoint({501, 810}));
    }
}

TEST_F(UiLayout, GroupsPlaceTheirActiveChildrenAndFittersWrapThem) {
    const Ref<Node> canvas = BuildCanvas(R"(
        {"name": "Row", "RectTransform": {}, "ContentSizeFitter": {"FitWidth": true},
         "HorizontalLayoutGroup": {"Spacing": 10, "Padding": {"Left": 5, "Right": 15}}, "children": [
            {"name": "A", "RectTransform": {"Size": 40}}, {"active": false, "RectTransform": {}},
            {"name": "B", "RectTransform": {"Size": 60}}]},
        {"name": "Grid", "RectTransform": {"Size": 300},
         "GridLayoutGroup": {"Columns": 2, "Spacing": 10, "ChildAlignment": "TopLeft"}, "children": [
            {"RectTransform": {}}, {"RectTransform": {}}, {"name": "Third", "RectTransform": {}}]})");
    // Padding, both active children and one gap: 5 + 40 + 10 + 60 + 15. The inactive child adds
    // neither its width nor a second gap.
    EXPECT_FLOAT_EQ(canvas->Find<RectTransform>("Row")->Width(), 130);
    ExpectNear(canvas->Find<RectTransform>("Row/A")->AnchoredPosition(), {25, -50});
    // B's centre lies at 5 + 40 + 10 + 30 from the row's left edge.
    ExpectNear(canvas->Find<RectTransform>("Row/B")->AnchoredPosition(), {85, -50});
    // The third of two columns opens the second row: one cell of 100, a gap of 10 and half a cell
    // make 160 down.
    ExpectNear(canvas->Find<RectTransform>("Grid/Third")->AnchoredPosition(), {50, -160});
}

TEST_F(UiLayout, ParentsAreArrangedFirstAndHiddenOrRemovedControllersNotAtAll) {
    const Ref<Node> canvas = BuildCanvas(R"(
        {"name": "Column", "RectTransform": {"Size": [300, 200]}, "children": [
            {"name": "Row", "RectTransform": {"Size": 100}, "HorizontalLayoutGroup": {"ChildAlignment": "TopRight"},
             "children": [{"name": "Dot", "RectTransform": {"Size": 20}}]}]},
        {"name": "Hidden", "active": false, "RectTransform": {"Size": 100},
         "HorizontalLayoutGroup": {"ChildAlignment": "TopRight"},
         "children": [{"name": "Dot", "RectTransform": {"At": [5, 5], "Size": 20}}]})");
    const auto dot = canvas->Find<RectTransform>("Column/Row/Dot");
    // The dot's half size of 10 keeps its centre that far from the top right corner of the row,
    // which is 100 wide.
    ExpectNear(dot->AnchoredPosition(), {90, -10});

    // Added after the row's group, the column's still sizes the row before the row places its dot.
    const Ref<Node> column = canvas->Find("Column");
    column->Add<VerticalLayoutGroup>()->ControlChildWidth = true;
    Runtime::Step();
    // The row is now as wide as the column, so the dot goes to 300 - 10. Had the row placed it
    // first, it would still be at 90.
    ExpectNear(dot->AnchoredPosition(), {290, -10});

    const auto hidden = canvas->Find<RectTransform>("Hidden/Dot");
    // Frames have passed, yet an inactive group has left the dot where its data put it. Activating
    // the group places it by the next step.
    ExpectNear(hidden->AnchoredPosition(), {5, 5});
    canvas->Find("Hidden")->SetActive(true);
    Runtime::Step();
    ExpectNear(hidden->AnchoredPosition(), {90, -10});

    canvas->Find<HorizontalLayoutGroup>("Column/Row")->DestroyComponentImmediate();
    RectTransform::Of(*column).SetSize({400, 200});
    Runtime::Step();
    EXPECT_FLOAT_EQ(canvas->Find<RectTransform>("Column/Row")->Width(), 400);
    // The column still widens the row to 400, but with the row's group gone nothing moves the dot
    // to 390.
    ExpectNear(dot->AnchoredPosition(), {290, -10});
}

}  // namespace
}  // namespace platform
