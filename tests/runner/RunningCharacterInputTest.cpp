/*
 * Feeds finger moves straight into ValidateInput and checks the directions that its event reports,
 * which the fixture gathers in `_swipes`.
 */
#include "runner/actors/RunningCharacterInput.h"

#include <gtest/gtest.h>

namespace {

using enum RunningCharacterInput::InputDirection;

class SwipeTest : public testing::Test {
protected:
    SwipeTest() {
        _input->EventMovementTriggered.Add([this](auto direction) { _swipes.push_back(direction); });
    }

    Runtime _runtime;
    Ref<RunningCharacterInput> _input = Node::Create("Runner")->Add<RunningCharacterInput>();
    std::vector<RunningCharacterInput::InputDirection> _swipes;
};

// Up runs from about 60 to 150 degrees, so its middle is near 105 and not 90; Down mirrors it.
TEST_F(SwipeTest, TheUpAndDownSectorsLeanLeft) {
    const std::pair<float, RunningCharacterInput::InputDirection> cases[] = {
        {0, Right}, {59, Right}, {61, Up}, {149, Up}, {151, Left}, {-151, Left}, {-149, Down}, {-61, Down}, {-59, Right}};
    for (const auto& [degrees, direction] : cases) {
        // An empty move counts as rest, without which the previous case's swipe would block this
        // one.
        _input->ValidateInput({}, {});
        ASSERT_TRUE(_input->ValidateInput({}, 100.0f * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)))));
        EXPECT_EQ(_swipes.back(), direction) << degrees;
    }
}

TEST_F(SwipeTest, OneFastMoveCountsUntilTheFingerRests) {
    for (const float pixels : {40, 41, 200, 2, 200, 1, 41}) _input->ValidateInput({}, {0, pixels});
    EXPECT_EQ(_swipes, (std::vector{Up, Up}));
}

}  // namespace
