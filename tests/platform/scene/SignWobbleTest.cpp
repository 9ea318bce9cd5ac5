#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "support/AuthoredContent.h"

using namespace platform;

namespace {

constexpr float kWobbleDegrees = 10;
constexpr float kWobbleSeconds = 0.2f;

/// Rocks a sign now and then, until the player has pressed it: game code as plain as the platform promises.
class SignWobble : public Component {
public:
    float Interval = 3.0f;
    int Wobbles = 0;

private:
    void Start() override;
    Routine Wobble();
    void HandlePressed() { _pressed = true; }

    Ref<Button> _button;
    bool _pressed = false;

    PLATFORM_COMPONENT(SignWobble, Component, (Interval))
};

void SignWobble::Start() {
    _button = Find<Button>("Panel/Sign");
    _button->Clicked.Add(this, &SignWobble::HandlePressed);
    Run(Wobble());
}

Routine SignWobble::Wobble() {
    while (!_pressed) {
        ++Wobbles;
        Tween::RotateZ(_button, kWobbleDegrees, kWobbleSeconds).Loops(4, Loop::Yoyo);
        co_await Seconds(Interval);
    }
}

TEST(SignWobble, RocksUntilPressedAndLeavesNothingBehindWhenDestroyed) {
    const ErrorLines errors;
    const Runtime runtime;
    AddContent("template", "Sign", R"({"SignWobble": {"Interval": 2},
                                       "children": [{"name": "Panel", "children": [{"name": "Sign", "Button": {}}]}]})");
    const Ref<SignWobble> pressed = Instantiate("Sign")->Get<SignWobble>(),
                          doomed = Instantiate("Sign")->Get<SignWobble>();
    const auto steps = [](float seconds) {
        for (int frame = RoundToInt(seconds * 30); frame > 0; --frame) Runtime::Step(1.0f / 30);
    };
    // Its first frame starts it; a tenth of a second on, it is half-way through its first rock.
    steps(1.0f / 30 + 0.1f);
    EXPECT_NEAR(doomed->Find("Panel/Sign")->LocalEuler().z, kWobbleDegrees * Evaluate(Ease::OutQuad, 0.5f), 0.5f);
    pressed->Find<Button>("Panel/Sign")->Clicked.Raise();
    steps(2);
    EXPECT_EQ(doomed->Wobbles, 2);

    // In the middle of its second wobble.
    doomed->GetNode().Destroy();
    steps(3);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(pressed->Wobbles, 1);
    EXPECT_NEAR(pressed->Find("Panel/Sign")->LocalEuler().z, 0, 1e-3f);
    EXPECT_EQ(errors.Text, "");
}

}  // namespace
