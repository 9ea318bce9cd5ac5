/*
 * Feeds made-up frame times in milliseconds to the resolution scaler and checks the render scale
 * that results. The scale moves between 1 and 0.5, and the target rate and scale are static state
 * that outlives a single scaler.
 */
#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/render/Graphics.h"
#include "ui/DynamicResolution.h"

namespace {

class DynamicResolutionTest : public testing::Test {
protected:
    // One test changes the static target to 30, so each starts by setting 60, which allows 16.667
    // ms a frame.
    DynamicResolutionTest() { DynamicResolution::SetTargetFramerate(60); }

    Runtime _runtime;
    Ref<DynamicResolution> _scaler = Node::Create("Scaler")->Add<DynamicResolution>();
};

TEST_F(DynamicResolutionTest, DropsAtOnceWhenAFrameIsLateOrAboutToBe) {
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
    _scaler->Adapt(20);  // 3.333 ms over: down by a fifth of the way
    EXPECT_NEAR(Graphics::RenderScale(), 0.9f, 1e-4f);

    DynamicResolution::ResetScale();
    _scaler->Adapt(13);
    // The frame grew by 2.5 ms with 1.167 left. 2.5 / 16.667 is 0.15 of the way down to half
    // scale: 1 - 0.5 * 0.15 = 0.925.
    _scaler->Adapt(15.5);  // in time, but it grew by more than the time left
    EXPECT_NEAR(Graphics::RenderScale(), 0.925f, 1e-4f);

    // More than a whole frame late, so the drop is cut off at the lowest scale.
    _scaler->Adapt(40);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 0.5f);
}

TEST_F(DynamicResolutionTest, RisesInASmallStepAfterManyQuickFrames) {
    _scaler->Adapt(20);
    _scaler->Adapt(10);  // quicker than the last: a big step of the counter
    for (int frame = 0; frame < 116; ++frame) _scaler->Adapt(10);
    // 117 quick frames so far have not raised the scale; the next one does.
    EXPECT_NEAR(Graphics::RenderScale(), 0.9f, 1e-4f);
    _scaler->Adapt(10);
    EXPECT_NEAR(Graphics::RenderScale(), 0.5f + 0.5f * (0.8f + 0.035f * (0.25f + 0.75f * 0.75f)), 1e-4f);

    DynamicResolution::ResetScale();
    for (int frame = 0; frame < 400; ++frame) _scaler->Adapt(10);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
}

TEST_F(DynamicResolutionTest, ControlsResetToFullResolution) {
    _scaler->Adapt(30);
    DynamicResolution::SetTargetFramerate(30);
    EXPECT_EQ(DynamicResolution::GetTargetFramerate(), 30);
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
    _scaler->Adapt(30);  // in time at the new rate
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);

    _scaler->Adapt(50);
    DynamicResolution::Disable();
    EXPECT_FALSE(DynamicResolution::IsEnabled());
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
    DynamicResolution::Enable();
    EXPECT_EQ(DynamicResolution::IsEnabled(), DynamicResolution::IsSupportedOnPlatform());

    _scaler->Adapt(50);
    _scaler->GetNode().DestroyImmediate();
    EXPECT_FLOAT_EQ(Graphics::RenderScale(), 1);
}

}  // namespace
