#pragma once

#include "app/view/BasePopup.h"

/// Mutes the music or the effects, and leads to the profiles and, past the parents' gate, to the privacy policy.
class SettingsPopup : public BasePopup {
public:
    void OnShowStart(const Payload& payload) override;

private:
    void HandleMuteSFXPressed();
    void HandleMuteMusicPressed();
    void HandleSwitchProfilesPressed();
    void HandlePrivacyPolicyPressed();

    PLATFORM_COMPONENT(SettingsPopup, BasePopup, ())
};
