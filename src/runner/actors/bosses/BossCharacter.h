#pragma once

#include "app/Game.h"

/// A villain on screen. A cut-scene starts its intro pose by sending it "IntroStarted".
class BossCharacter : public Component {
public:
    /// One of its obstacles has popped up.
    virtual void ObstacleSpawned() {}
    virtual void IntroStarted() {}

protected:
    void OnMessage(std::string_view message, std::string_view) override {
        if (message == "IntroStarted") IntroStarted();
    }

    PLATFORM_COMPONENT(BossCharacter, Component, ())
};
