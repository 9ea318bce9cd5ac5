/*
 * Runs the download of the missing packs and shows its progress. The download starts only when the
 * overlay is fully shown, Update then polls the service, and the completion handler stops the
 * polling. The caller's callback runs directly after a success and is passed on to an error popup
 * after a failure.
 */
#include "shop/DownloadingAssetsOverlay.h"

#include "app/view/ErrorPopup.h"
#include "localisation/Strings.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "shop/DownloadService.h"

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr double kUnitStep = 1024;
constexpr std::array suffixes{"Bytes", "kb", "mb", "gb", "tb", "pb"};

}  // namespace

void DownloadingAssetsOverlay::OnShowStart(const Payload& payload) {
    _completeCallback = payload.Require<DownloadingAssetsOverlayVO>().CompleteCallback;
    _progressSlider = Find<Slider>("UICanvas/SafeArea/Panel/Slider");
    _canvasGroup = Find<CanvasGroup>("UICanvas");
    _progressText = Find<Text>("UICanvas/SafeArea/Panel/ProgressText");
    BaseOverlay::OnShowStart(payload);
}

void DownloadingAssetsOverlay::OnShowComplete() {
    // Set before the call: if the download called back at once, setting it afterwards would leave
    // Update polling for good.
    _downloadingAssets = true;
    Services::DownloadService()->DownloadMissingItems({this, &DownloadingAssetsOverlay::HandleDownloadAssetsComplete});
}

void DownloadingAssetsOverlay::Update() {
    if (!_downloadingAssets) return;
    const float progress = Services::DownloadService()->DownloadProgress();
    _progressSlider->SetValue(progress);
    _progressText->SetText(fmt::format("{:.0f}%", progress * 100));
}

void DownloadingAssetsOverlay::HandleDownloadAssetsComplete(bool success) {
    _downloadingAssets = false;
    if (success) return _completeCallback();
    RequestPopup<ErrorPopup>(ErrorPopupVO{Strings::purchase_error_body, _completeCallback});
}

void DownloadingAssetsOverlay::OnHideStart() {
    Tween::Fade(_canvasGroup, 0, kFadeSeconds).Eased(Ease::InOutQuad).OnComplete(this, &BaseOverlay::OnHideComplete);
}

std::string DownloadingAssetsOverlay::FormatSize(float size) {
    double amount = size;
    size_t unit = 0;
    // Moves up a unit when the amount in the next one rounds to at least 1: 1536 gives 1.5kb and
    // 600 already gives 0.6kb, but 512 stays 512.0Bytes, as 0.5 rounds to the even 0. The bound
    // stops at the last suffix.
    for (; unit + 1 < suffixes.size() && std::nearbyint(amount / kUnitStep) >= 1; ++unit) amount /= kUnitStep;
    return fmt::format("{:.1f}{}", amount, suffixes[unit]);
}
