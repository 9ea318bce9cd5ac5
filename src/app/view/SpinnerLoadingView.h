#pragma once

#include "app/view/LoadingView.h"

namespace platform {
class CanvasGroup;
}

/// A loading view that shows a turning spinner in a group of its own while the screen is covered.
class SpinnerLoadingView : public LoadingView {
public:
    Ref<Node> Spinner;
    Ref<platform::CanvasGroup> CanvasGroup;

protected:
    /// Starts the spinner turning with its group hidden.
    void StartSpinner();
    /// Fades the spinner's group in after `delay` seconds.
    void ShowSpinner(float delay = 0);
    /// Fades the spinner's group out, cutting short any fade in.
    void HideSpinner();

    PLATFORM_COMPONENT(SpinnerLoadingView, LoadingView, (Spinner, CanvasGroup))
};
