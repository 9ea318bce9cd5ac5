/*
 * Keeps one child node active at a time. `Init` has to run first; then `Update` counts the time
 * and calls `NextLogo`, which raises `CreditsComplete` once, after the last card.
 */
#include "hub/title/SplashCreditsManager.h"

void SplashCreditsManager::Init() {
    _numOfLogos = GetNode().ChildCount();
    _isShowing = true;
    UpdateLogos();
}

void SplashCreditsManager::UpdateLogos() {
    for (int i = 0; i < _numOfLogos; ++i) GetNode().Child(i)->SetActive(i == _currentLogo);
}

void SplashCreditsManager::NextLogo() {
    if (!_isShowing) return;
    // Also true for a node without children (0 >= -1), so an empty set completes too.
    if (_currentLogo >= _numOfLogos - 1) {
        _isShowing = false;
        CreditsComplete.Raise();
    } else if (_logoActiveCounter >= _minLogoActiveTime) {
        _logoActiveCounter = 0;
        ++_currentLogo;
        UpdateLogos();
    }
}

void SplashCreditsManager::Update() {
    if (!_isShowing) return;
    if (_logoActiveCounter < logoActiveTime) {
        _logoActiveCounter += Time::Delta();
    } else {
        NextLogo();
    }
}
