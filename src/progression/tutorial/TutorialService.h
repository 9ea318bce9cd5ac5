#pragma once

#include "app/startup/AbstractService.h"
#include "progression/tutorial/TutorialStep.h"

namespace platform {
class Text;
}
struct PlayerProfile;

/// Knows which step of the tutorial the active profile has reached, and alone moves it. A view is given as itself or as
/// its type, which may be incomplete: only the name matters.
class TutorialService : public AbstractService {
public:
    /// Raised when the last step is completed; never by a load, a fall-back or a debug command.
    Event<> OnTutorialComplete;
    std::vector<AssetPtr<TutorialStep>> TutorialSteps;

    void Setup() override;
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    bool HasCompletedTutorial() const { return _tutorialStep >= static_cast<int>(TutorialSteps.size()); }

    /// Steps back if the player should not be on this view yet; then the current step if it is this view's, or none.
    AssetPtr<TutorialStep> RequiresTutorialStep(const Component& view);
    /// Whether the current step is that view's. Never steps back.
    template <class T>
    bool RequiresTutorialStep() const {
        return static_cast<bool>(StepOf(TypeName<T>()));
    }
    void CompletedTutorialStep(const Component& view) { Complete(view.GetTypeName()); }
    template <class T>
    void CompletedTutorialStep() {
        Complete(TypeName<T>());
    }
    template <class T>
    void FailedTutorialStep() {
        FallBack(TypeName<T>());
    }
    /// The current step's tutorial track, whichever view it belongs to; -1 once the tutorial is complete.
    int CurrentStepForView() const;

    // Debug commands.
    void ResetTutorialSteps() { GoToStep(0); }
    void SetTutorialStep(int step);

private:
    AssetPtr<TutorialStep> CurrentStep() const;
    AssetPtr<TutorialStep> StepOf(std::string_view viewName) const;
    void Complete(std::string_view viewName);
    void CheckIfTutorialNowComplete();
    void FallBack(std::string_view viewName);
    void CheckIfNeedToStepBack(std::string_view viewName);
    void GoToStep(int step);
    void UpdateLabel();

    int _tutorialStep = 0;
    Ref<Text> _label;

    PLATFORM_COMPONENT(TutorialService, AbstractService, (TutorialSteps, _label))
};
