#pragma once

#include "app/view/BasePopup.h"

/// The payload of `ParentsGatePopup`. Every field may be empty.
struct ParentsGateVO {
    /// Runs once the popup has hidden, if the gate was passed.
    Callback<> completeCallback = {};
    /// Runs once the popup has hidden, in every other case.
    Callback<> closeCallback = {};
    /// Opened if the gate is passed and there is no `completeCallback`.
    std::string URLToOpen;
    /// "SettingsPopup" brings the settings back afterwards.
    std::string OverlayToOpenOnCancel;
};

/// Asks for a grown-up's year of birth before anything leads out of the game. There is one attempt.
class ParentsGatePopup : public BasePopup {
public:
    static constexpr int AGE_OF_CONSENT = 23;
    static constexpr int MAX_AGE_OF_CONSENT = 145;

    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void Close() override;
    void OnHideComplete() override;

private:
    void HandleEditComplete(const std::string& text);
    void Pass();

    ParentsGateVO _gate;
    bool _shouldNotifyOnClose = false;

    PLATFORM_COMPONENT(ParentsGatePopup, BasePopup, ())
};
