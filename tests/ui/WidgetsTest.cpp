/*
 * Exercises the buttons, pointer data, safe area, toggle group and on-screen keyboard of the UI on
 * small canvases built from JSON. Most tests act through simulated touches and then look at what
 * the handlers recorded or how the nodes changed; some call a widget directly to get past the
 * touch input. The keyboard tests build on the same fixture and type by tapping the keys one after
 * another.
 */
#include <gmock/gmock.h>

#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "ui/BrackenUIButtonToggleGroup.h"
#include "ui/BrackenUIKeyboard.h"
#include "ui/ExtendedInputModule.h"
#include "ui/fitting/CanvasSafeArea.h"

using namespace Brackenloft::UI;
using testing::ElementsAre;

namespace {

class Widgets : public platform::UiFixture {
protected:
    // Two equal points make a press and a release on the spot, with no movement that could count
    // as a drag.
    static void Tap(const Node& node) {
        const Vec2 point = node.Get<RectTransform>()->ScreenCenter();
        Stroke({point, point});
    }
};

TEST_F(Widgets, AButtonSetUpTwiceActsOnceAClickAndIsEmptiedBySetup) {
    const auto button = BuildCanvas(R"({"name": "B", "Image": {}, "BrackenUIButton": {}})")->Find<BrackenUIButton>("B");
    std::vector<std::string> calls;
    button->Setup();
    button->AddButtonPressedHandler(Callback<>([&] { calls.push_back("dropped"); }));
    // Setting up again throws out the handler added above, so "dropped" never shows up in the
    // calls.
    button->Setup();
    button->AddButtonDownHandler(button, [&] { calls.push_back("down"); });
    button->AddButtonUpHandler(button, [&] { calls.push_back("up"); });
    button->AddButtonPressedHandler(button, [&](BrackenUIButton&) { calls.push_back("pressed with button"); });
    button->AddButtonPressedHandler(Callback<>([&] { calls.push_back("pressed"); }));
    Tap(button->GetNode());
    // Down and up come before the pressed handlers, and these run in the order in which they were
    // added, whichever form they take.
    EXPECT_THAT(calls, ElementsAre("down", "up", "pressed with button", "pressed"));

    calls.clear();
    // Blocks touches but leaves Interactable as it was, so that flag does not tell whether input
    // is on.
    button->DisableInput();
    Tap(button->GetNode());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(button->Interactable);
    // Works while input is disabled, and runs the pressed handlers without those for down and up.
    button->AutoPressButton();
    EXPECT_THAT(calls, ElementsAre("pressed with button", "pressed"));
}

TEST_F(Widgets, ARepeatingPulseBeginsAfterItsDelayAndThenEveryFourSeconds) {
    const auto button = BuildCanvas(R"({"name": "B", "Image": {}, "BrackenUIButton": {}})")->Find<BrackenUIButton>("B");
    button->Pulse(/*repeat=*/true, 2);
    int frames = 0;
    // Takes the time since the pulse was requested, not a span, and steps only the frames still
    // missing, so the times must not go backwards from call to call.
    const auto scaleAt = [&](float seconds) {
        const int frame = RoundToInt(seconds / Time::kFixedStep);
        Steps(frame - std::exchange(frames, frame));
        return button->GetNode().LocalScale().x;
    };
    for (const float start : {2.0f, 6.0f, 10.0f}) {
        EXPECT_EQ(scaleAt(start), 1) << start;
        // A single frame after the start the button has already grown; at the start itself it has
        // not.
        EXPECT_GT(scaleAt(start + Time::kFixedStep), 1) << start;
        // The pulse is over 1.2 seconds after it began, and the button rests until the next one.
        EXPECT_EQ(scaleAt(start + 1.2f), 1) << start;
    }
}

TEST_F(Widgets, TheInputModuleGivesTheUIsViewOfAFingerAndFreshDataForOneThatIsNotDown) {
    const auto button = BuildCanvas(R"({"name": "B", "Image": {}, "BrackenUIButton": {}})")->Find<BrackenUIButton>("B");
    const Vec2 point = button->GetNode().Get<RectTransform>()->ScreenCenter();
    Touchscreen::Press(0, point);
    // The press reaches the UI only when a frame runs.
    Runtime::Step();
    // The module is asked by the touch's own id, so it is read here rather than taken to equal the
    // 0 passed to Press.
    const int finger = Touchscreen::Touches().front().Id;
    const PointerEvent down = ExtendedInputModule::GetInputData(finger);
    ExpectNear(down.Position, point);
    EXPECT_EQ(down.Hit.Get(), &button->GetNode());

    // No finger has this id, yet the answer is an event that carries the id and hits nothing.
    const PointerEvent other = ExtendedInputModule::GetInputData(finger + 1);
    EXPECT_EQ(other.PointerId, finger + 1);
    EXPECT_FALSE(other.Hit);
    Touchscreen::Release(0, point);
    // Once the finger is up, its id gives fresh data too, not the last hit.
    Steps(2);
    EXPECT_FALSE(ExtendedInputModule::GetInputData(finger).Hit);
}

TEST_F(Widgets, TheSafeAreaReportsATurnOnceAndFitsEveryRectangleBetweenTheNotches) {
    // Two fitted rectangles, so that an event raised once for each of them would show up as a
    // count of 2.
    const Ref<Node> canvas = BuildCanvas(R"({"name": "A", "RectTransform": {}, "CanvasSafeArea": {}},
                                            {"name": "B", "RectTransform": {}, "CanvasSafeArea": {}})");
    int turns = 0, resizes = 0;
    CanvasSafeArea::onOrientationChange.Add(canvas, [&] { ++turns; });
    CanvasSafeArea::onResolutionChange.Add(canvas, [&] { ++resizes; });
    Screen::SetWindowSize(720, 1280);
    Steps(2);
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_FALSE(CanvasSafeArea::isLandscape());

    // The window has to turn first, because the safe area below takes its width from the screen.
    Screen::SetWindowSize(1280, 720);
    Screen::SetSafeArea({0, 60, static_cast<float>(Screen::Width()), 960});
    Runtime::Step();
    EXPECT_EQ(turns, 2);
    EXPECT_EQ(resizes, 2);
    for (const char* name : {"A", "B"}) {
        const RectTransform& fitted = *canvas->Find<RectTransform>(name);
        // The safe area starts at 60 and is 960 high on a screen of 1080, so the anchors run from
        // 60 / 1080 to 1020 / 1080; across, it takes the full width.
        ExpectNear(fitted.AnchorMin(), {0, 60.0f / 1080}, 1e-4f);
        ExpectNear(fitted.AnchorMax(), {1, 1020.0f / 1080}, 1e-4f);
    }
}

TEST_F(Widgets, AHandlerAddedDuringAClickRunsFromTheNextOnAndClearEmptiesThem) {
    const auto button = BuildCanvas(R"({"name": "B", "Image": {}, "BrackenUIButton": {}})")->Find<BrackenUIButton>("B");
    int first = 0, added = 0, last = 0;
    // Adds one more handler each time it runs. The first click therefore counts none of them, and
    // the second runs only the one added by the first, so added ends at 1.
    button->AddButtonPressedHandler(button, [&] {
        ++first;
        button->AddButtonPressedHandler(button, [&] { ++added; });
    });
    button->AddButtonPressedHandler(button, [&] { ++last; });
    button->RunButtonPressedCallbacks();
    EXPECT_EQ(added, 0);
    button->RunButtonPressedCallbacks();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(added, 1);
    EXPECT_EQ(last, 2);
    button->Clear();
    // Neither the original handlers nor the added ones are left to run.
    button->RunButtonPressedCallbacks();
    EXPECT_EQ(first, 2);
}

// Each % is replaced by the toggle's digit, which gives both its name and its place: T2 sits at
// 200. At a size of 80 the toggles do not overlap, so a tap meets just one.
constexpr std::string_view kToggle = R"({"name": "T%", "RectTransform": {"At": [%00, 0], "Size": 80}, "Image": {},
    "BrackenUIToggleButton": {"SelectedGameobject": "On", "UnSelectedGameobject": "Off"},
    "children": [{"name": "On"}, {"name": "Off"}]})";

std::string Toggles() {
    std::string children;
    for (const char index : {'1', '2', '3'}) {
        std::string toggle(kToggle);
        // Ends because a digit is put in for each % and no new one appears.
        for (size_t at; (at = toggle.find('%')) != std::string::npos;) toggle[at] = index;
        children += (children.empty() ? "" : ",") + toggle;
    }
    return R"({"name": "Group", "BrackenUIButtonToggleGroup": {}, "children": [)" + children + "]}";
}

TEST_F(Widgets, AToggleGroupKeepsThePressedOneOnAndItsHandlersSeeIt) {
    const Ref<Node> group = BuildCanvas(Toggles())->Find("Group");
    const auto toggles = group->GetAllInChildren<BrackenUIToggleButton>();
    ASSERT_EQ(toggles.size(), 3u);
    // Gives one digit per toggle, 1 for on, and checks on the way that exactly the matching child
    // of On and Off is active.
    const auto states = [&] {
        std::string shown;
        for (const auto& toggle : toggles) {
            EXPECT_EQ(toggle->Find("On")->ActiveSelf(), toggle->IsOn());
            EXPECT_NE(toggle->Find("Off")->ActiveSelf(), toggle->IsOn());
            shown += toggle->IsOn() ? '1' : '0';
        }
        return shown;
    };
    EXPECT_EQ(states(), "000");
    bool seenOn = false;
    // The handler reads the state during the click, so the group must have switched the toggle on
    // before it runs.
    toggles[1]->AddButtonPressedHandler(toggles[1], [&](BrackenUIButton&) { seenOn = toggles[1]->IsOn(); });
    Tap(toggles[1]->GetNode());
    EXPECT_EQ(states(), "010");
    EXPECT_TRUE(seenOn);
    // Tapping the one that is on does not switch it off, so the group is not left without a
    // choice.
    Tap(toggles[1]->GetNode());
    EXPECT_EQ(states(), "010");
    Tap(toggles[2]->GetNode());
    EXPECT_EQ(states(), "001");

    toggles[0]->DisableInput();
    Tap(toggles[0]->GetNode());
    EXPECT_EQ(states(), "001");
}

// Input is the pattern for a key: its height of 100 is where the top row ends up.
constexpr std::string_view kKeyboard = R"({"name": "Keyboard", "RectTransform": {"Size": [700, 300]},
    "BrackenUIKeyboard": {"KeyColours": ["#FF0000", "#00FF00"], "DeleteKeyColour": "#0000FF"},
    "children": [{"name": "Input", "RectTransform": {"At": [0, 100], "Size": 50}, "Image": {}, "BrackenUIButton": {},
                  "children": [{"name": "Label", "Text": {}}]}]})";

// Finds keys by the label they had when the keyboard was built and records each text that the
// keyboard reports.
class KeyboardTest : public Widgets {
protected:
    KeyboardTest() {
        _keyboard = BuildCanvas(kKeyboard)->Find<BrackenUIKeyboard>("Keyboard");
        // The map keeps these first labels, so "q" still finds its key after the label has changed
        // to "Q". Two keys with the same label would share one entry.
        for (const Ref<Node>& key : _keyboard->GetNode().Children()) _keys[key->Find<Text>("Label")->GetText()] = key;
        _keyboard->AddKeyboardUpdatedHandler(
            Callback<const std::string&>([this](const std::string& text) { _heard.push_back(text); }));
    }
    void Type(std::string_view keys) {
        // A character without a key makes at() throw, which fails the test.
        for (const char key : keys) Tap(*_keys.at(std::string(1, key)));
    }

    Ref<BrackenUIKeyboard> _keyboard;
    std::map<std::string, Ref<Node>> _keys;
    std::vector<std::string> _heard;
};

TEST_F(KeyboardTest, LaysOutTwentySevenKeysInThreeRowsColouredInTurn) {
    // The 26 letters and "<", which deletes.
    ASSERT_EQ(_keys.size(), 27u);
    const auto at = [&](char key) { return RectTransform::Of(*_keys.at(std::string(1, key))).AnchoredPosition(); };
    // Keys lie 60 apart in a row, so ten of them reach from -270 to 270, and the rows are 65
    // apart.
    ExpectNear(at('q'), {-270, 100});
    ExpectNear(at('p'), {270, 100});
    ExpectNear(at('a'), {-240, 35});
    ExpectNear(at('l'), {240, 35});
    ExpectNear(at('z'), {-225, -30});
    ExpectNear(at('<'), {195, -30});

    const auto colour = [&](char key) { return _keys.at(std::string(1, key))->Get<Image>()->Tint; };
    EXPECT_EQ(colour('q'), *Color::Parse("#FF0000"));
    EXPECT_EQ(colour('w'), *Color::Parse("#00FF00"));
    EXPECT_EQ(colour('e'), *Color::Parse("#FF0000"));
    // The colours go on alternating from row to row. If they began again with each row, m would be
    // the seventh and red.
    EXPECT_EQ(colour('m'), *Color::Parse("#00FF00"));  // the 26th letter
    EXPECT_EQ(colour('<'), *Color::Parse("#0000FF"));
}

TEST_F(KeyboardTest, TypesANameWithACapitalFirstAndAtMostTwelveLetters) {
    Type("tom");
    EXPECT_EQ(_keyboard->GetString(), "Tom");
    // Changes the labels of the letters and leaves "<" alone.
    _keyboard->SetUpper();
    EXPECT_EQ(_keys.at("q")->Find<Text>("Label")->GetText(), "Q");
    EXPECT_EQ(_keys.at("<")->Find<Text>("Label")->GetText(), "<");
    Type("my");
    EXPECT_EQ(_keyboard->GetString(), "TomMY");
    _keyboard->SetLower();
    Type("qwertyuio");
    // Five letters were there, so seven of the nine fit; i and o are ignored.
    EXPECT_EQ(_keyboard->GetString(), "TomMYqwertyu");
    EXPECT_EQ(_heard.back(), "TomMYqwertyu");
    // 3 + 2 + 9 taps: the handler also hears those that added nothing.
    EXPECT_EQ(_heard.size(), 14u);

    _keyboard->SetString("");
    Type("<");
    EXPECT_EQ(_keyboard->GetString(), "");
    // Only the tap on "<" was reported; SetString changes the text without telling the handler.
    EXPECT_EQ(_heard.size(), 15u);
    Type("ab<");
    EXPECT_EQ(_keyboard->GetString(), "A");
}

TEST_F(KeyboardTest, HidesAndTakesItsKeysAlongWhenDestroyed) {
    _keyboard->HideKeyboard();
    for (const auto& [label, key] : _keys) EXPECT_FALSE(key->ActiveSelf()) << label;
    const Ref<Node> q = _keys.at("q");
    _keyboard->GetNode().DestroyImmediate();
    // The reference does not keep the key alive; it turns false as soon as the key is destroyed
    // along with its keyboard.
    EXPECT_FALSE(q);
}

}  // namespace
