#pragma once

#include "app/startup/AbstractService.h"
#include "platform/device/StoreReview.h"

/// Asks for the store's rating dialog: three times at most, two weeks or more apart.
class ReviewService : public AbstractService {
public:
    void Setup() override;
    void Start() override;

    void RequestReview();
    void PauseReviewCheck() { _canCheckReview = false; }
    void ResumeReviewCheck() { _canCheckReview = true; }

private:
    bool IsPromptDue() const;
    void SavePreferences() const;
    Routine RequestReviewInfo();
    Routine AndroidRequestReview();

    bool _canCheckReview = true;
    std::optional<Date> _timeSinceLastPrompt;
    int _reviewPromptCount = 0;
    StoreReview::Token _playReviewInfo;

    PLATFORM_COMPONENT(ReviewService, AbstractService, ())
};
