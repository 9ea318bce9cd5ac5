#pragma once

#include "app/view/BaseOverlay.h"

namespace platform {
class CanvasGroup;
class Slider;
class Text;
}  // namespace platform

/// The payload of `DownloadingAssetsOverlay`.
struct DownloadingAssetsOverlayVO {
    /// Runs after a success, or when the player has dismissed the news of a failure.
    Callback<> CompleteCallback;
};

/// Fetches the missing content packs behind a progress bar. Whoever opened it closes it.
class DownloadingAssetsOverlay : public BaseOverlay {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;
    void Update() override;
    void HandleDownloadAssetsComplete(bool success);

    /// A byte count as short text, such as "1.5kb".
    static std::string FormatSize(float size);

private:
    Ref<Slider> _progressSlider;
    bool _downloadingAssets = false;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _progressText;
    Callback<> _completeCallback;

    PLATFORM_COMPONENT(DownloadingAssetsOverlay, BaseOverlay, ())
};
