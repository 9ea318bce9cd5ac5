#pragma once

#include "app/Game.h"

/// Shows its node's children, which are logo cards, one after another.
class SplashCreditsManager : public Component {
public:
    using OnCreditsComplete = Event<>;

    float logoActiveTime = 2;
    OnCreditsComplete CreditsComplete;

    void Init();
    void UpdateLogos();
    /// Skips to the next card, unless this one has only just come up.
    void NextLogo();

    void Update() override;

private:
    int _currentLogo = 0;
    int _numOfLogos = 0;
    float _logoActiveCounter = 0;
    float _minLogoActiveTime = 0.5f;
    bool _isShowing = false;

    PLATFORM_COMPONENT(SplashCreditsManager, Component, (logoActiveTime))
};
