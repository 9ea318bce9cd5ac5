#pragma once

#include "app/Game.h"

/// One thing that the tutorial has the player do, on one view.
class TutorialStep : public Asset {
public:
    std::string ViewName;
    /// Arriving on this view while the step is current falls back to `StepToResetTo`.
    std::string StepBackIfLandedOnViewName;
    int StepToResetTo = 0;
    /// Which of the location's tutorial tracks a run is built from.
    int TrackSegmentStepToUse = 0;
    std::string UIToHighlight;
    std::string SubUIToHighlight;
    bool LockOffOtherUI = false;
    int MissionCompletedRequiredToCompleteStep = 0;
    /// With fewer stars than this, falling back also resets the first hero's missions.
    int StarsNeededToCompleteStep = 0;
    bool ShowDragHand = false;
    bool HighlightNonButtonUI = false;
    bool ShowHighlightUI = true;
    /// A path below the view's root.
    std::string UIToDragFrom;
    float DelayBeforeNextStep = 2;
    /// A viewport point.
    Vec3 DragEnd;

    PLATFORM_ASSET(TutorialStep, Asset,
                   (ViewName, StepBackIfLandedOnViewName, StepToResetTo, TrackSegmentStepToUse, UIToHighlight,
                    SubUIToHighlight, LockOffOtherUI, MissionCompletedRequiredToCompleteStep, StarsNeededToCompleteStep,
                    ShowDragHand, HighlightNonButtonUI, ShowHighlightUI, UIToDragFrom, DelayBeforeNextStep, DragEnd))
};
