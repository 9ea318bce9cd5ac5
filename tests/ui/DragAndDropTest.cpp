/*
 * Tests which of several overlapping draggable items a press on a scrolling list picks up, and
 * what makes the list let go of it. The fixture puts the items on one canvas beside the list; each
 * test presses at a screen point, then asks the list what it holds.
 */
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider2D.h"
#include "platform/ui/UiFixture.h"
#include "ui/scrolling/DragAndDropItem.h"
#include "ui/scrolling/ScrollingList.h"

using namespace Brackenloft::UI;

namespace {

// The path to the list is relative, so an item has to be a sibling of the node List. Doubled
// braces are fmt's escape for single ones.
std::string Item(std::string_view name, int x, int width) {
    return fmt::format(R"({{"name": "{}", "RectTransform": {{"At": [{}, 0], "Size": 10}},
        "BoxCollider2D": {{"Size": [{}, 50]}}, "DragAndDropItem": {{"ScrollingList": "../List"}}}})",
                       name, x, width);
}

class DragAndDropTest : public platform::UiFixture {
protected:
    DragAndDropTest() {
        // A and B lie 2 apart with colliders 50 wide, so only distance can choose between them;
        // the collider of Wide spans 100 to 500.
        const std::string items = Item("A", 0, 50) + "," + Item("B", 2, 50) + "," + Item("Wide", 300, 400);
        _canvas = BuildCanvas(R"({"name": "List", "RectTransform": {"At": [0, -300], "Size": [700, 200]},
            "Image": {}, "ScrollingList": {"Content": "Content", "TemplateItem": "Content/Cell", "ItemSize": 100},
            "children": [{"name": "Content", "RectTransform": {"Stretch": 0}, "HorizontalLayoutGroup": {},
                          "children": [{"name": "Cell", "ScrollingListGameObject": {}}]}]},)" +
                              items);
        _list = _canvas->Find<ScrollingList>("List");
    }
    /// The item that a press there picks up, which is then let go.
    std::string PickedAt(Vec2 fromA) {
        const Vec2 a = _canvas->Find<RectTransform>("A")->ScreenCenter();
        _list->PressDragDropItem(Vec3(a + fromA, 0));
        std::string picked;
        for (const char* name : {"A", "B", "Wide"}) {
            const auto item = _canvas->Find<DragAndDropItem>(name);
            if (_list->IsDraggingItem(item)) picked = name;
            // Every item is released, held or not, so that the next call starts with nothing held;
            // a held item would block its press.
            _list->ReleaseDragDropItem(item);
        }
        return picked;
    }

    Ref<Node> _canvas;
    Ref<ScrollingList> _list;
};

TEST_F(DragAndDropTest, APressPicksTheNearestItemUnderItWithinReach) {
    EXPECT_EQ(PickedAt({0.5f, 0}), "A");
    EXPECT_EQ(PickedAt({1.5f, 0}), "B");
    EXPECT_EQ(PickedAt({1, 0}), "B");  // as near as A, and registered later
    // Under the wide one's collider, but far from its middle.
    EXPECT_EQ(PickedAt({150, 0}), "");
    EXPECT_EQ(PickedAt({299, 0}), "Wide");
}

TEST_F(DragAndDropTest, OnlyOneItemIsHeldAndDisablingItLetsGo) {
    const auto a = _canvas->Find<DragAndDropItem>("A");
    _list->PressDragDropItem(Vec3(_canvas->Find<RectTransform>("A")->ScreenCenter(), 0));
    ASSERT_TRUE(_list->IsDraggingItem(a));
    // The list still holds A, so this press picks nothing up.
    _list->PressDragDropItem(Vec3(_canvas->Find<RectTransform>("Wide")->ScreenCenter(), 0));
    EXPECT_TRUE(_list->IsDraggingItem(a));
    EXPECT_FALSE(_list->IsDraggingItem());  // not moved yet

    // Without this release the press on Wide below would be ignored, as the one above was.
    a->GetNode().SetActive(false);
    EXPECT_FALSE(_list->IsDraggingItem(a));
    _list->PressDragDropItem(Vec3(_canvas->Find<RectTransform>("Wide")->ScreenCenter(), 0));
    EXPECT_TRUE(_list->IsDraggingItem(_canvas->Find<DragAndDropItem>("Wide")));
}

}  // namespace
