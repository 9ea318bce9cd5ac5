/*
 * Drives a horizontal list with swipes, jumps, drags and taps, and checks that its pooled cells
 * stay with the right holders and its item counts stay right. Each test calls Build for the canvas
 * and then Fill for the items; the list and the test share the item objects, so counts are read
 * straight from the test's own copies of the pointers. Content x is 0 at the start and falls as
 * the row scrolls on.
 */
#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"
#include "ui/scrolling/ScrollingList.h"

using namespace Brackenloft::UI;

namespace {

/// A row 700 wide of cells 100 wide, as the hub's carousels are built.
class ScrollingListTest : public platform::UiFixture {
protected:
    // The only single braces in the format take autoPadding; all the others are doubled to come
    // out as JSON. With padding, the first and last cells can reach the middle of the row.
    void Build(bool autoPadding) {
        const Ref<Node> canvas = BuildCanvas(fmt::format(R"({{"name": "List", "RectTransform": {{"Size": [700, 200]}},
            "Image": {{"Tint": "clear"}},
            "ScrollingList": {{"Content": "Viewport/Content", "Viewport": "Viewport", "TemplateItem": "Viewport/Content/Cell",
                              "ItemSize": 100, "DecelerationRate": 0.135, "UseAutoPadding": {}, "ClickToCenter": false}},
            "children": [{{"name": "Viewport", "RectTransform": {{"Stretch": 0}}, "RectMask": {{}},
                "children": [{{"name": "Content",
                    "RectTransform": {{"AnchorMin": [0, 0], "AnchorMax": [0, 1], "Pivot": [0, 0.5], "Size": 0}},
                    "HorizontalLayoutGroup": {{"ChildAlignment": "Left"}}, "ContentSizeFitter": {{"FitWidth": true}},
                    "CanvasGroup": {{}},
                    "children": [{{"name": "Cell", "RectTransform": {{"Size": 90}}, "Image": {{}},
                                   "ScrollingListGameObject": {{}}}}]}}]}}]}})",
                                                         autoPadding));
        _list = canvas->Find<ScrollingList>("List");
    }
    // Adds to whatever the list already holds and empties only the test's own vector, so call
    // RemoveAll first to replace items. The default amount, -1, stands for an unlimited supply.
    void Fill(int count, int amount = -1) {
        _items.clear();
        for (int i = 0; i < count; ++i) {
            _items.push_back(std::make_shared<ScrollingListItem>());
            _items.back()->AmountInCarousel = amount;
            _list->AddItemToList(_items.back());
        }
        // Gives the list frames to lay out its holders before a test reads their positions.
        Steps(8);
    }

    float ContentX() const { return _list->Content->AnchoredPosition().x; }
    Vec2 ListMiddle() const { return _list->GetRectTransform().ScreenCenter(); }
    Vec2 HolderMiddle(int index) const { return _list->GetItemAtIndex(index)->Get<RectTransform>()->ScreenCenter(); }

    /// Every holder that shows in the viewport has the cell of its own item.
    void ExpectNoBlankHolders() const {
        for (int index = 0; index < _list->ItemCount(); ++index) {
            // Half the viewport plus half a cell: a holder whose middle is 400 or more away is
            // wholly out of sight and may lack a cell. At 399 a sliver still shows, so it needs
            // one.
            if (std::abs(HolderMiddle(index).x - ListMiddle().x) >= 350 + 50) continue;
            const auto cell = _list->GetScrollObject(index);
            ASSERT_TRUE(cell) << "holder " << index << " at content x " << ContentX();
            // Cells are reused, so having one is not enough; it must hang under this very holder.
            EXPECT_TRUE(cell->GetNode().IsUnder(*_list->GetItemAtIndex(index)));
        }
    }
    /// A quick swipe across the row, `dx` in all.
    void Swipe(float dx, float dy = 0) {
        const Vec2 from = ListMiddle();
        std::vector<Vec2> points;
        // Five points from the middle of the list, a quarter of the way apart: for a dx of -300
        // they lie 75 apart.
        for (int step = 0; step <= 4; ++step) points.push_back(from + Vec2(dx, dy) * (step / 4.0f));
        Stroke(points);
    }

    Ref<ScrollingList> _list;
    std::vector<ListItemPtr> _items;
};

TEST_F(ScrollingListTest, KeepsItsPoolAndGivesEveryHolderInViewACellAfterJumpsAndFlings) {
    Build(true);
    Fill(20);
    // Counts the cells, not the holders, of which there are as many as items.
    const int pool = static_cast<int>(_list->GetNode().GetAllInChildren<ScrollingListGameObject>().size());
    EXPECT_EQ(pool, 9);  // seven fit, and one more at each edge
    EXPECT_EQ(_list->GetCurrentIndex(), 0);
    ExpectNoBlankHolders();

    _list->JumpToItem(7);
    Steps(3);
    EXPECT_EQ(_list->GetCurrentIndex(), 7);
    ExpectNoBlankHolders();

    for (const float dx : {-300.0f, -200.0f, 400.0f}) {
        Swipe(dx);
        // Checked after each frame rather than at rest, since a holder could be blank for a moment
        // while the row glides.
        for (int frame = 0; frame < 90; ++frame) {
            Runtime::Step();
            ExpectNoBlankHolders();
        }
    }
    EXPECT_EQ(static_cast<int>(_list->GetNode().GetAllInChildren<ScrollingListGameObject>().size()), pool);
}

TEST_F(ScrollingListTest, AFlingPastTheEndStopsWithTheLastCellCentred) {
    Build(true);
    Fill(20);
    // The drags alone add up to 2400, more than the 2000 that twenty cells of 100 take up, so the
    // row is sure to meet its end.
    for (int swipe = 0; swipe < 4; ++swipe) {
        Swipe(-600);
        Steps(100);
    }
    // What the viewport cannot show at once is the farthest that the content may move left.
    const float hidden = _list->Content->Width() - _list->Viewport->Width();
    EXPECT_NEAR(ContentX(), -hidden, 0.5f);
    EXPECT_EQ(_list->GetCurrentIndex(), 19);
    ExpectNoBlankHolders();

    Swipe(2000);
    Steps(100);
    EXPECT_NEAR(ContentX(), 0, 0.5f);
    EXPECT_EQ(_list->GetCurrentIndex(), 0);
}

TEST_F(ScrollingListTest, ADragOutUnderALockEndsWithoutADropAndLeavesTapsWorking) {
    Build(false);
    // Six cells take 600 of the 700, and each item starts with an amount of 2.
    Fill(6, 2);
    _list->AllowDragAndDrop = true;
    int draggedOut = 0, dropped = 0, clicked = -1;
    bool locks = true;
    // As the hideout does, the screen takes the item and locks the list while it carries it.
    _list->ItemDraggedOut.Add([&](const ListItemPtr&, int, const PointerEvent&) {
        ++draggedOut;
        // Locks the list in the middle of its own drag, which must end that drag without a drop.
        if (locks) _list->DisableScroll();
    });
    _list->ItemDropped.Add([&](const ListItemPtr&, Vec3) { ++dropped; });
    _list->ItemClicked.Add([&](const ListItemPtr&, int index) { clicked = index; });

    const Vec2 from = HolderMiddle(1);
    // The list reaches 100 above its middle, so the last point, at 200, lies outside it. Dragging
    // the item out takes one from its amount, 2 to 1.
    Stroke({from, from + Vec2(0, 60), from + Vec2(0, 200)});
    EXPECT_EQ(draggedOut, 1);
    EXPECT_EQ(_items[1]->AmountInCarousel, 1);
    _list->EnableScroll();

    // Were the old drag still alive after the unlock, this new stroke would drop its item.
    Swipe(-40, 0);
    Steps(30);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(_items[1]->AmountInCarousel, 1);
    const Vec2 tap = HolderMiddle(2);
    Stroke({tap, tap});
    EXPECT_EQ(clicked, 2);

    // A shorter tab: nothing of the old drag is left to drop.
    locks = false;
    // Needed because Fill only adds; otherwise the six old items would stay in front.
    _list->RemoveAll();
    Fill(2, 1);
    const Vec2 first = HolderMiddle(0);
    Stroke({first, first + Vec2(0, 60), first + Vec2(0, 200)});
    Swipe(-100);
    Steps(30);
    // Without the lock the drag does end in a drop, and exactly one. The item's single piece is
    // used up, 1 to 0.
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(_items[0]->AmountInCarousel, 0);
}

TEST_F(ScrollingListTest, CountsStopAtNoneAndPutBacksCountEachEntry) {
    Build(true);
    Fill(3, 0);
    // True says that the item is in the list, not that one was left: the amount is 0 and stays
    // there.
    EXPECT_TRUE(_list->UseItemInList(_items[0]));
    EXPECT_EQ(_items[0]->AmountInCarousel, 0);
    EXPECT_FALSE(_list->UseItemInList(std::make_shared<ScrollingListItem>()));

    // The same item now has two entries, and putting it back counts once for each: 0 becomes 2.
    _list->AddItemToList(_items[0]);
    EXPECT_TRUE(_list->PlaceItemBackInList(_items[0]));
    EXPECT_EQ(_items[0]->AmountInCarousel, 2);

    const auto unlimited = std::make_shared<ScrollingListItem>();
    unlimited->AmountInCarousel = ScrollingListItem::kUnlimited;
    _list->AddItemToList(unlimited);
    EXPECT_TRUE(_list->UseItemInList(unlimited));
    EXPECT_EQ(unlimited->AmountInCarousel, -1);

    // Tap to stick: each tap elsewhere places one of the selected item, until there are none.
    _list->SetItemInCarouselSelected(1);
    EXPECT_FALSE(_list->CanClickStickItem());
    // The selected item has none left, so a tap must not take its amount below 0.
    _list->ClickedStickedSelected();
    EXPECT_EQ(_items[1]->AmountInCarousel, 0);
    _list->SetItemInCarouselSelected(0);
    // Takes item 0 from 2 to 1, so one more can be placed; the next tap uses up the last.
    _list->ClickedStickedSelected();
    EXPECT_TRUE(_list->CanClickStickItem());
    _list->ClickedStickedSelected();
    EXPECT_EQ(_items[0]->AmountInCarousel, 0);
    EXPECT_FALSE(_list->CanClickStickItem());
}

}  // namespace
