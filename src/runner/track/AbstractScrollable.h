#pragma once

#include "app/Game.h"

class TrackManager;

/// Scenery that is told each frame how far the track has moved.
class AbstractScrollable : public Component {
public:
    /// Subclasses call it when they start.
    virtual void Register();
    virtual void Scroll(float delta) = 0;

protected:
    void OnDestroy() override;

private:
    Ref<TrackManager> _trackManager;

    PLATFORM_COMPONENT(AbstractScrollable, Component, ())
};
