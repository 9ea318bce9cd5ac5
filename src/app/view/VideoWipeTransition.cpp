/*
 * Swaps between two animated nodes, one covering the screen and one uncovering it. No timer here
 * ends either step: the move waits for WipeInComplete and later WipeOutComplete to be called.
 */
#include "app/view/VideoWipeTransition.h"

#include "app/view/WipeCallback.h"

class MissionCompleteInGameOverlay;

void VideoWipeTransition::OnShowStart(const Payload&) {
    _wipeIn = Find("UICanvas/WipeIn");
    _wipeOut = Find("UICanvas/WipeOut");
    _wipeOut->SetActive(false);
    StartSpinner();
}

void VideoWipeTransition::OnShowComplete() {
    LoadingView::OnShowComplete();
    RequestOverlayClose<MissionCompleteInGameOverlay>();
    ShowSpinner();
}

void VideoWipeTransition::OnHideStart() {
    _wipeIn->SetActive(false);
    _wipeOut->SetActive(true);
    HideSpinner();
}
