/*
 * Turns button presses into requests to other services. Each time it starts to show, it finds five
 * buttons by name and attaches a handler to each. The mute buttons ask the game state to toggle
 * and leave the popup open, while the two that lead elsewhere request the next screen and then
 * close this one.
 */
#include "hub/settings/SettingsPopup.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/framework/GameState.h"
#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "localisation/Strings.h"
#include "shop/ParentsGatePopup.h"
#include "ui/BrackenUIButton.h"

class ProfileSelectView;

void SettingsPopup::OnShowStart(const Payload& payload) {
    BasePopup::OnShowStart(payload);
    Services::Analytics()->TrackEvent(NightveilTrackingEvents::EVENT_SETTINGS_POPUP_OPENED);
    GetButtonForName("MuteSFXButton")->AddButtonPressedHandler(this, &SettingsPopup::HandleMuteSFXPressed);
    GetButtonForName("MuteMusicButton")->AddButtonPressedHandler(this, &SettingsPopup::HandleMuteMusicPressed);
    GetButtonForName("SwitchProfileButton")->AddButtonPressedHandler(this, &SettingsPopup::HandleSwitchProfilesPressed);
    GetButtonForName("PrivacyPolicyButton")->AddButtonPressedHandler(this, &SettingsPopup::HandlePrivacyPolicyPressed);
    GetButtonForName("CloseButton")->AddButtonPressedHandler(this, &SettingsPopup::Close);
}

void SettingsPopup::HandleMuteSFXPressed() {
    Services::State()->ToggleMuteSFX();
}

void SettingsPopup::HandleMuteMusicPressed() {
    Services::State()->ToggleMuteMusic();
}

// A popup cannot close while it opens, so the two ways out wait for that.

void SettingsPopup::HandleSwitchProfilesPressed() {
    // An early press is dropped, not remembered: the player has to press again once the popup is
    // up.
    if (!IsShown()) return;
    Services::Analytics()->TrackEvent(NightveilTrackingEvents::EVENT_SWITCH_PROFILE_OPENED);
    RequestView<ProfileSelectView>();
    Close();
}

void SettingsPopup::HandlePrivacyPolicyPressed() {
    if (!IsShown()) return;
    // The address is a CMS text, so it is looked up in the current language. This popup closes
    // below, so its name goes along for the gate to reopen on cancel.
    RequestPopup<ParentsGatePopup>(ParentsGateVO{.URLToOpen = Services::CMS()->GetText(Strings::privacy_policy_url),
                                                 .OverlayToOpenOnCancel = "SettingsPopup"});
    Close();
}
