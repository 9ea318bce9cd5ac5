/*
 * Lets the player on only after a plausible year of birth. An ended edit leads through
 * HandleEditComplete to Pass, if the year fits, and in both cases to Close; OnHideComplete then
 * runs one of the two callbacks. The opening, the outcome and an opened address are tracked.
 */
#include "shop/ParentsGatePopup.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/startup/Services.h"
#include "app/util/StringExtension.h"
#include "platform/device/Device.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "ui/BrackenUIButton.h"

namespace {

using Names = NightveilTrackingEvents;

constexpr const char* kSettingsPopup = "SettingsPopup";

}  // namespace

void ParentsGatePopup::OnShowStart(const Payload& payload) {
    Services::Analytics()->TrackEvent(Names::EVENT_PARENTS_GATE_OPENED);
    Find<InputField>("UICanvas/SafeArea/Panel/InputField")->EditEnded.Add(this, &ParentsGatePopup::HandleEditComplete);
    _overlayCanvasGroup->Alpha = 0;
    _panelCanvasGroup->Alpha = 0;
    // Without this payload _gate keeps its empty fields, and passing then just stops the three
    // sound channels.
    if (const ParentsGateVO* gate = payload.As<ParentsGateVO>()) _gate = *gate;
    BasePopup::OnShowStart(payload);
}

void ParentsGatePopup::OnShowComplete() {
    BasePopup::OnShowComplete();
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &ParentsGatePopup::Close);
}

void ParentsGatePopup::HandleEditComplete(const std::string& text) {
    const std::optional<int> year = StringExtension::ToNumber<int>(text);
    // The field still takes typing while the popup fades, which must not be a second attempt.
    if (!year || !IsShown()) return;

    const int thisYear = std::stoi(Calendar::FormatLocal(Calendar::Now(), "%Y"));
    // Accepts 23 to 145 years by the calendar year alone: in 2030 that is 1885 to 2007, both
    // included.
    const bool passed = *year >= thisYear - MAX_AGE_OF_CONSENT && *year <= thisYear - AGE_OF_CONSENT;
    Services::Analytics()->TrackEvent(passed ? Names::EVENT_PARENTS_GATE_SUCCESS : Names::EVENT_PARENTS_GATE_FAILED, "",
                                      "");
    if (passed) Pass();
    Close();
}

void ParentsGatePopup::Pass() {
    if (_gate.completeCallback) {
        // The callback waits for OnHideComplete. It takes precedence over URLToOpen, which is not
        // opened in this case.
        _shouldNotifyOnClose = true;
    } else if (_gate.URLToOpen.empty()) {
        const SoundManager& sound = *Services::Sound();
        for (const Ref<AudioChannel>& channel : {sound.SFXChannel, sound.BGChannel, sound.VOChannel})
            channel->StopAll();
    } else {
        Services::Analytics()->TrackEvent(Names::EVENT_EXIT_URL, Names::PARAM_URL, _gate.URLToOpen);
        Device::OpenAddress(_gate.URLToOpen);
    }
}

void ParentsGatePopup::Close() {
    // Applies after a passed gate as well as after a cancel, since both end in Close. IsShown is
    // asked before the base class closes the popup, and it keeps a further Close during the fade
    // from requesting the settings twice.
    if (IsShown() && _gate.OverlayToOpenOnCancel == kSettingsPopup) _viewManager->RequestPopup(kSettingsPopup, {}, {});
    BasePopup::Close();
}

void ParentsGatePopup::OnHideComplete() {
    BasePopup::OnHideComplete();
    (_shouldNotifyOnClose ? _gate.completeCallback : _gate.closeCallback)();
}
