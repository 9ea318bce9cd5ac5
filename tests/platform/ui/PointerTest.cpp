/*
 * Feeds touches and keys to a running interface and checks which control reacts. Input is queued
 * between frames and takes effect in the next step, so each test presses, steps and then looks at
 * click counts, values or positions. Clicks are counted by node name in one map, which lets a test
 * compare every button at once. The tests cover overlapping graphics, clipping, dragging, sliders
 * and text entry.
 */
#include "platform/input/Keyboard.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerSystem.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

namespace platform {
namespace {

class UiPointer : public UiFixture {
protected:
    void CountClicks(Ref<Node> node) {
        // The name is copied into the handler, so counting does not need the node afterwards.
        node->Get<Button>()->Clicked.Add([this, name = node->Name()] { ++_clicks[name]; });
    }

    std::map<std::string, int> _clicks;
};

TEST_F(UiPointer, ClicksShorterThanAFrameAreAllSeenAndAreOverTheUiAtOnce) {
    CountClicks(
        BuildCanvas(R"({"name": "A", "RectTransform": {}, "Button": {}, "children": [{"Image": {}}]})")->Find("A"));
    // Both taps arrive within one frame. They are played out over the following ones: the first
    // begins, the first ends, the second begins, the second ends, and then no touch is left.
    for (int i = 0; i < 2; ++i) {
        Touchscreen::Press(0, kMiddle);
        Touchscreen::Release(0, kMiddle);
    }
    Runtime::Step();
    const Touch first = Touchscreen::Touches().at(0);
    EXPECT_EQ(first.Phase, TouchPhase::Began);
    // Already true in the frame in which the touch begins, so a game can ignore that touch at
    // once.
    EXPECT_TRUE(PointerSystem::Get().IsOverUI(first.Id));
    Runtime::Step();
    EXPECT_TRUE(Touchscreen::Touches().at(0).IsTap);
    Runtime::Step();
    // The second tap is a touch of its own with a new Id, not the first one resumed.
    EXPECT_NE(Touchscreen::Touches().at(0).Id, first.Id);
    Steps(2);
    EXPECT_EQ(_clicks["A"], 2);
    EXPECT_TRUE(Touchscreen::Touches().empty());
}

TEST_F(UiPointer, WithoutMultiTouchASecondFingerIsIgnored) {
    Touchscreen::SetMultiTouch(false);
    Touchscreen::Press(0, kMiddle);
    Touchscreen::Press(1, {10, 10});
    Touchscreen::Move(1, {20, 20});
    Steps(2);
    ASSERT_EQ(Touchscreen::Touches().size(), 1u);
    // Neither the press nor the move of the second finger may shift the first one's position.
    EXPECT_EQ(Touchscreen::Touches()[0].Position, kMiddle);
}

TEST_F(UiPointer, TheTopmostGraphicTakesTheClickEvenWhenFadedOut) {
    const Ref<Node> top = Build(R"({"name": "Top", "Canvas": {"SortingOrder": 5}, "CanvasGroup": {"Alpha": 0},
                                    "Image": {}, "Button": {}})");
    const Ref<Node> canvas = BuildCanvas(R"(
        {"name": "Under", "Image": {}, "Button": {}},
        {"RectTransform": {}, "RectMask": {}, "name": "Window", "children": [
            {"name": "Clipped", "RectTransform": {"Size": 400}, "Image": {}, "Button": {}}]})");
    for (const Ref<Node>& node : {top, canvas->Find("Under"), canvas->Find("Window/Clipped")}) CountClicks(node);

    Stroke({kMiddle});
    // Top was clicked although its alpha is 0. From here on it lets touches through to the canvas
    // below.
    top->Get<CanvasGroup>()->BlocksRaycasts = false;
    Stroke({kMiddle});
    // Clipped reaches 200 from the middle, but its masked window only 50, so at 100 the touch
    // falls through to Under.
    Stroke({kMiddle + Vec2(100, 0)});
    // Pressed on Clipped and released over Under, which counts as a click on neither.
    Stroke({kMiddle, kMiddle + Vec2(100, 0)});
    EXPECT_EQ(_clicks, (std::map<std::string, int>{{"Top", 1}, {"Clipped", 1}, {"Under", 1}}));
}

TEST_F(UiPointer, AButtonTakesClicksWhileTheGameIsPaused) {
    CountClicks(BuildCanvas(R"({"name": "Resume", "Image": {}, "Button": {}})")->Find("Resume"));
    Time::SetScale(0);
    Stroke({kMiddle, kMiddle});
    EXPECT_EQ(_clicks["Resume"], 1);
}

TEST_F(UiPointer, AButtonMayDestroyItsCanvas) {
    const Ref<Node> canvas = BuildCanvas(R"({"name": "A", "Image": {}, "Button": {}})");
    // The canvas disappears while its own button is still raising the event, so the rest of the
    // click must not depend on either.
    canvas->Find<Button>("A")->Clicked.Add([canvas] { canvas->DestroyImmediate(); });
    Stroke({kMiddle});
    EXPECT_FALSE(canvas);
}

TEST_F(UiPointer, ADragScrollsInsteadOfClickingAndTheContentSpringsBack) {
    const Ref<Node> canvas = BuildCanvas(R"(
        {"name": "List", "RectTransform": {"Size": 400}, "ScrollView": {"Content": "Content", "Horizontal": false},
         "children": [{"name": "Content", "RectTransform": {"Size": [400, 1000]}, "Image": {}, "Button": {}}]})");
    CountClicks(canvas->Find("List/Content"));
    const auto list = canvas->Find<ScrollView>("List");

    // The finger goes 130 up and 50 sideways. The button lies under it all the way, yet dragging
    // takes the click away from it.
    Stroke({kMiddle, kMiddle + Vec2(0, 30), kMiddle + Vec2(50, 130)});
    EXPECT_EQ(_clicks["Content"], 0);
    EXPECT_GT(list->Content->AnchoredPosition().y, 100);
    Steps(120);
    // The content is 600 taller than the view, so it may lie 300 either way from the centre, and
    // it comes to rest at that limit. The sideways movement leaves no trace, as Horizontal is off.
    ExpectNear(list->Content->AnchoredPosition(), {0, 300}, 0.5f);

    list->SetVerticalNormalizedPosition(1);
    // A position of 1 lines up the tops: the content's top is 500 above its centre, the view's
    // only 200, hence -300.
    ExpectNear(list->Content->AnchoredPosition(), {0, -300});
    EXPECT_NEAR(list->NormalizedPosition().y, 1, 0.001f);
}

TEST_F(UiPointer, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = BuildCanvas(R"(
        {"name": "Bar", "RectTransform": {"Size": [400, 40]}, "Image": {}, "Slider": {"FillRect": "Fill", "MaxValue": 8},
         "children": [{"name": "Fill", "RectTransform": {"Stretch": 0}}]})")
                            ->Find<Slider>("Bar");
    std::vector<float> heard;
    slider->ValueChanged.Add([&](float value) { heard.push_back(value); });
    Stroke({kMiddle + Vec2(100, 0), kMiddle + Vec2(900, 0)});
    slider->SetValueWithoutNotify(2);
    // The bar runs from -200 to 200, so 100 is three quarters of it, or 6 of 8, and 900 is held at
    // 8. Repeating a value is not reported, nor is setting it without notice.
    EXPECT_EQ(heard, (std::vector<float>{6, 8}));
    // The fill takes 2 / 8 of 400.
    EXPECT_FLOAT_EQ(slider->FillRect->Width(), 100);
}

TEST_F(UiPointer, AFieldTakesOnlyWhatItAllowsAndOnlyWhileEditing) {
    const auto field = BuildCanvas(R"({"name": "Year", "RectTransform": {}, "Image": {},
                                       "InputField": {"DigitsOnly": true, "CharacterLimit": 4}})")
                           ->Find<InputField>("Year");
    std::vector<std::string> ended;
    field->EditEnded.Add([&](const std::string& text) { ended.push_back(text); });
    // No field is being edited yet, so this 7 must be lost.
    Keyboard::Type("7");
    Stroke({kMiddle});
    // The first backspace finds nothing to delete, and é and x are refused. 1977 loses its last
    // digit and takes an 8, after which 4 and 5 exceed the limit. Enter ends the editing at 1978,
    // so the 3 is lost too.
    Keyboard::Type("\b1é9x77\b845\n3");
    Runtime::Step();
    Stroke({kMiddle});
    // A press outside the field also ends editing and reports the text, even though it is
    // unchanged.
    Stroke({{5, 5}});
    EXPECT_EQ(ended, (std::vector<std::string>{"1978", "1978"}));
    EXPECT_FALSE(Keyboard::WantsText());
}

}  // namespace
}  // namespace platform
