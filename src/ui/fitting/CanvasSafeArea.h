#pragma once

#include "app/Game.h"

namespace Brackenloft::UI {

/// Keeps its rectangle clear of a notch at the top or bottom of the screen, and reports changes of the screen's shape.
class CanvasSafeArea : public Component {
public:
    static inline Event<> onOrientationChange, onResolutionChange;

    static bool isLandscape() { return Screen::Width() > Screen::Height(); }
    /// Of the oldest instance; zero if there is none.
    static Vec2 GetCanvasSize();
    static Vec2 GetSafeAreaSize();

    void ApplySafeArea();

    void OnCreate() override;
    void Start() override { ApplySafeArea(); }
    void Update() override;
    void OnDestroy() override;

private:
    void ResolutionChanged();
    void OrientationChanged();
    void SafeAreaChanged();

    /// In order of creation; the first watches the screen for all.
    static inline std::vector<Ref<CanvasSafeArea>> helpers;
    static inline Vec2 lastResolution;
    static inline Rect lastSafeArea;

    PLATFORM_COMPONENT(CanvasSafeArea, Component, ())
};

}  // namespace Brackenloft::UI
