/*
 * Takes an offer panel through one cycle: `Load` builds it from a template and fills it, `Show`
 * slides it in while the overlay fades up, and the close button runs the caller's callback, tracks
 * the cancellation and slides it out until `HideComplete` lets go of picture and panel.
 * `_buttonsEnabled` is true only from the end of the arrival to the start of the departure, and it
 * gates both the close button and the privacy link. Error panels are separate instances, and their
 * own callback clears them. `OnCreate` has to come before `Load`, because it finds the overlay
 * that `Show` animates.
 */
#include "monetisation/MonetisationPopup.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "localisation/CMS.h"
#include "localisation/Strings.h"
#include "monetisation/MonetisationAgeGate.h"
#include "monetisation/MonetisationGenericPopup.h"
#include "monetisation/MonetisationLocalisation.h"
#include "monetisation/MonetisationManager.h"
#include "monetisation/MonetisationTrackingEvents.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "shop/ParentsGatePopup.h"
#include "ui/BrackenUIButton.h"

namespace Avenor::MonetisationManager {

namespace {

using Events = MonetisationTrackingEvents;

constexpr const char* kPopupPanel = "MM/PopupPanel";
constexpr const char* kErrorPanel = "MM/ErrorPanel";
constexpr const char* kSuccessPanel = "MM/SuccessPanel";
constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.1f;
// The panel rests at y 0, so it comes in from 500 units away and leaves to 1000 units on the same
// side.
constexpr float kArrivingY = -500;
constexpr float kLeavingY = -1000;

// Stands in for a picture that is missing or cannot be decoded, so that the panel still has a
// texture to show.
AssetPtr<Texture> Placeholder() {
    return MakeAsset<Texture>(Bitmap(2, 2));
}

}  // namespace

void MonetisationPopup::OnCreate() {
    _overlay = Find<CanvasGroup>("Canvas/Overlay");
    _overlay->Alpha = 0;
    _overlay->GetNode().SetActive(false);
    _texture = Placeholder();
}

void MonetisationPopup::Load(const std::string& iapBundleID, const Path& imagePath, const std::string& popupDescription,
                             Callback<> closedCallback) {
    // Comes first because it finds the image, mask and text nodes that the rest of this method
    // fills.
    ShowPopupPanel();
    Log::Info("[MM] image path:: {}", imagePath.string());
    _closedCallback = std::move(closedCallback);
    _iapBundleID = iapBundleID;
    // A file that cannot be read and bytes that decode to null end alike, in the placeholder
    // below.
    const std::optional<std::string> bytes = Files::Read(imagePath);
    _texture = bytes ? Texture::Decode(*bytes) : nullptr;
    if (!_texture) _texture = Placeholder();
    if (popupDescription.empty()) {
        _descriptionText->GetNode().SetActive(false);
        // The image sits below the mask, so without a description it is shown unclipped.
        _imageMask->SetEnabled(false);
    } else {
        _descriptionText->GetNode().SetActive(true);
        _imageMask->SetEnabled(true);
        _descriptionText->SetText(_manager ? _manager->Localisation()->GetText(popupDescription) : "");
    }
    _popupImage->Texture = _texture;
    Show();
}

void MonetisationPopup::ShowPopupPanel() {
    const Ref<Node> instance = Instantiate(kPopupPanel, {.Parent = Find("Canvas")});
    // The lookups below go through "Canvas/PopupPanel", so the instance must have this name before
    // they run; the second "PopupPanel" in those paths is a child from the template.
    instance->SetName("PopupPanel");
    _panel = instance;
    _imageMask = Find<RectMask>("Canvas/PopupPanel/PopupPanel/Mask");
    _popupImage = Find<RawImage>("Canvas/PopupPanel/PopupPanel/Mask/AdvertImage");
    _descriptionText = Find<Text>("Canvas/PopupPanel/PopupPanel/TextPanel");
    Find<BrackenUIButton>("Canvas/PopupPanel/PopupPanel/CloseButton")
        ->AddButtonPressedHandler(this, &MonetisationPopup::CloseButtonClicked);
    RectTransform::Of(*_panel).SetAnchoredPosition({0, kArrivingY});
}

void MonetisationPopup::Show() {
    // Stays off until the slide ends. The fade lasts equally long, so the overlay is due to be
    // opaque when the buttons start to answer.
    _buttonsEnabled = false;
    _overlay->GetNode().SetActive(true);
    _overlay->Alpha = 0;
    Tween::Fade(_overlay, 1, kShowSeconds).Eased(Ease::InOutQuad).RealTime();
    Tween::AnchorMoveY(_panel, 0, kShowSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &MonetisationPopup::EnableButtons);
}

void MonetisationPopup::CloseButtonClicked() {
    // Presses during either slide are dropped. This also keeps a second press from reaching the
    // callback, which the first has already emptied.
    if (!_buttonsEnabled) return;
    // The callback is taken out of the member before it is called, so it runs once at most for
    // each `Load`.
    std::exchange(_closedCallback, {})();
    if (MonetisationManager::Instance)
        MonetisationManager::Instance->TrackMonetisationEvent(Events::IAP_POPUP_CANCELLED_EVENT,
                                                              {{Events::IAP_ID_PARAM, _iapBundleID}});
    Hide();
}

void MonetisationPopup::Hide() {
    _buttonsEnabled = false;
    Tween::Fade(_overlay, 0, kHideSeconds).Eased(Ease::InOutQuad).RealTime();
    Tween::AnchorMoveY(_panel, kLeavingY, kHideSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &MonetisationPopup::HideComplete);
}

void MonetisationPopup::HideComplete() {
    _overlay->GetNode().SetActive(false);
    // The picture is held here and by the image, so both references are dropped.
    _texture = nullptr;
    if (_popupImage) _popupImage->Texture = nullptr;
    if (_panel) _panel->Destroy();
}

Ref<MonetisationGenericPopup> MonetisationPopup::LoadPanel(const char* key) const {
    const Ref<Node> panel = Instantiate(key, {.Parent = Find("Canvas")});
    return panel ? panel->Get<MonetisationGenericPopup>() : nullptr;
}

void MonetisationPopup::LoadErrorPopup() {
    ErrorPopup = LoadPanel(kErrorPanel);
}

void MonetisationPopup::LoadSuccessPopup() {
    SuccessPopup = LoadPanel(kSuccessPanel);
}

bool MonetisationPopup::IsShowingPopup() const {
    // An offer panel counts from the moment `ShowPopupPanel` creates it, thus also while it
    // slides.
    return _panel || ErrorPopup || SuccessPopup;
}

void MonetisationPopup::ShowErrorPopup(const std::string& error_heading, const std::string& error_body,
                                       Callback<> closedCallback) {
    if (ErrorPopup) return;
    LoadErrorPopup();
    // Without a panel nobody could close it, so the callback runs at once and the caller is not
    // left waiting.
    if (!ErrorPopup) return closedCallback();
    ErrorPopup->SetHeadingText(Services::CMS()->GetText(error_heading));
    ErrorPopup->SetText(Services::CMS()->GetText(error_body));
    // A panel that has closed is gone, although it is destroyed only at the end of the frame: the next rule of a run,
    // which its callback starts, may need a panel of its own, and would wait for good without one.
    ErrorPopup->Show({this, [this, closed = std::move(closedCallback)] {
                          // Must precede `closed()`: a `ShowErrorPopup` called from there would
                          // otherwise return at its first check.
                          ErrorPopup = nullptr;
                          closed();
                      }});
}

void MonetisationPopup::OpenPrivacyPolicy() {
    if (!_buttonsEnabled) return;
    Services::View()->RequestPopup<ParentsGatePopup>(
        ParentsGateVO{.URLToOpen = Services::CMS()->GetText(Strings::privacy_policy_url)});
}

void MonetisationPopup::AgeGateClosed() {
    if (AgeGate) AgeGate->Close();
}

}  // namespace Avenor::MonetisationManager
