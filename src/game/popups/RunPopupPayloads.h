#pragma once

#include "app/Game.h"

class CharacterData;
namespace Lumo::Game::Missions {
class Mission;
}

/// How the pause popup acts on the run.
struct PausePopupVO {
    /// Resumes the run, once the popup has hidden.
    Callback<> callback;
    Callback<> hideStartCallback;
    /// The player confirmed leaving the run.
    Callback<> exitGameCallback;
};

/// What follows each answer of the exit confirmation.
struct AreYouSureVO {
    Callback<> YesCallback;
    Callback<> NoCallback;
    std::string PopupToReopen;
    /// What the reopened pause popup is given.
    PausePopupVO PauseCallbacks;
};

/// The offer to go on after a hit.
struct SaveMePopupVO {
    float Time = 0;
    int Cost = 0;
    Callback<> SavedCallback;
    Callback<> FailedCallback;
};

/// The popup to go back to after being told that the stars are short.
struct NotEnoughFundsVO {
    std::string PreviousPopup;
    SaveMePopupVO settings;
};

/// A mission that was completed in the run that just ended.
struct MissionCompletePopupVO {
    Callback<> CloseCallback;
    std::shared_ptr<Lumo::Game::Missions::Mission> Mission;
    AssetPtr<CharacterData> Character;
};

/// The results of a run. The best values include it.
struct RunCompleteVO {
    int Score = 0;
    int BestScore = 0;
    int Distance = 0;
    int BestDistance = 0;
    bool HasCompletedMission = false;
    bool IsInTutorial = false;
    AssetPtr<CharacterData> Character;
    /// Pays the score into the wallet, unless that has been done.
    Callback<> CreditStars;
};
