#pragma once

#include "app/Game.h"

/// The look of a superpower, which destroys itself when it has been hidden.
class BaseCharacterVFX : public Component {
public:
    virtual void Show() {}
    virtual void Hide() { HideComplete(); }

protected:
    static constexpr float kGrowSeconds = 0.3f;

    void HideComplete() { GetNode().Destroy(); }

    PLATFORM_COMPONENT(BaseCharacterVFX, Component, ())
};
