#pragma once

#include "runner/actors/RunningCharacterInput.h"

/// A box on a tutorial tile that asks for a swipe or the superpower, centres the runner, or ends the tutorial.
class TrackTutorialEventTrigger final : public Component {
public:
    using TrackTutorialTriggerEvent = Event<TrackTutorialEventTrigger&, RunningCharacterInput::InputDirection>;
    using TrackTutorialTriggerMovementEvent = Event<TrackTutorialEventTrigger&>;

    // The first that is set decides; with none it asks for the swipe.
    bool FinishTutorial = false;
    bool MoveToCenter = false;
    bool UsePowerup = false;
    RunningCharacterInput::InputDirection RequiredDirection = RunningCharacterInput::InputDirection::None;

    TrackTutorialTriggerEvent EventActorEntered;
    TrackTutorialTriggerMovementEvent EventActorCentered;
    TrackTutorialTriggerMovementEvent EventTutorialFinished;
    TrackTutorialTriggerMovementEvent EventTutorialUsePowerup;

private:
    void OnTriggerEnter(Collider& other) override;

    PLATFORM_COMPONENT(TrackTutorialEventTrigger, Component,
                       (FinishTutorial, MoveToCenter, UsePowerup, RequiredDirection))
};
