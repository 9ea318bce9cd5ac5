#pragma once

#include "app/Game.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace Avenor::MonetisationManager {

/// A message panel with a heading, a body and a close button, shown over everything; used once, then destroyed.
class MonetisationGenericPopup : public Component {
public:
    void SetHeadingText(const std::string& text);
    void SetText(const std::string& text);
    /// `closedCallback` runs once the popup has hidden.
    void Show(Callback<> closedCallback);
    void Hide();
    /// The panel's buttons: they hide it once it has finished appearing.
    void Close();
    /// Eases the panel's alpha and scale; at the end it calls `completeCallback` and leaves the last values standing.
    Routine AnimateTo(float targetAlpha, float targetScale, float time, Callback<> completeCallback);
    static float QuadEaseInOut(float t, float b, float c, float d);

private:
    void OnCreate() override;
    void HandleShown();
    void HandleHidden();

    Callback<> _closedCallback;
    Ref<CanvasGroup> _overlay;
    Ref<Node> _panel;
    Ref<CanvasGroup> _panelGroup;
    Ref<Text> _headingText;
    Ref<Text> _panelText;
    bool _buttonsEnabled = false;

    PLATFORM_COMPONENT(MonetisationGenericPopup, Component, ())
};

}  // namespace Avenor::MonetisationManager
