#pragma once

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/core/Json.h"
#include "platform/input/Touchscreen.h"
#include "platform/ui/RectTransform.h"

namespace platform {

/// A runtime with a screen of 1920 by 1080, and one finger.
class UiFixture : public testing::Test {
protected:
    static Ref<Node> Build(std::string_view json) { return Instantiate(MakeAsset<Template>(Json::parse(json))); }

    /// A canvas over the screen, one unit to a pixel, with these children.
    static Ref<Node> BuildCanvas(std::string_view children) {
        const Ref<Node> canvas =
            Build(fmt::format(R"({{"name": "Canvas", "Canvas": {{}}, "children": [{}]}})", children));
        Runtime::Step();
        return canvas;
    }

    static void Steps(int frames) {
        for (int i = 0; i < frames; ++i) Runtime::Step();
    }

    /// Presses at the first point, moves through the others a frame apart, and lifts.
    static void Stroke(const std::vector<Vec2>& points) {
        Touchscreen::Press(0, points.front());
        for (const Vec2& point : points) {
            Touchscreen::Move(0, point);
            Runtime::Step();
        }
        Touchscreen::Release(0, points.back());
        Runtime::Step();
    }

    static void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 0.01f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
    }

    static inline const Vec2 kMiddle{960, 540};
    Runtime _runtime;
};

}  // namespace platform
